// Asks the Wayland compositor for an activation token, as a launcher does
// before it starts a program, and prints it: the leave that a later start
// hands the running window. Usage: activation-token APP_ID
#include "xdg-activation-v1-client-protocol.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <wayland-client.h>

namespace {

// The callbacks receive no user data, so they hand their results to main through these variables.
xdg_activation_v1* activation = nullptr;
std::string token;
bool done = false;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

void onDone(void*, xdg_activation_token_v1*, const char* given)
{
    token = given;
    done = true;
}

// The listeners live as long as the program because libwayland keeps the pointer and does not copy
// the struct.
const wl_registry_listener RegistryListener = {onGlobal, onGlobalRemove};
const xdg_activation_token_v1_listener TokenListener = {onDone};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s APP_ID\n", argv[0]);
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    // Waits until the compositor has announced its globals, so a null pointer afterwards means
    // that the interface is not offered.
    wl_display_roundtrip(display);
    if (!activation) {
        std::fprintf(stderr, "the compositor offers no xdg_activation_v1\n");
        return 1;
    }
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &TokenListener, nullptr);
    // The application id must be set before the commit, which ends the setup of the request.
    xdg_activation_token_v1_set_app_id(request, argv[1]);
    xdg_activation_token_v1_commit(request);
    // Each dispatch sends pending requests and blocks for events. The loop ends when onDone has
    // run or the connection fails, and only the flag tells the two apart.
    while (!done && wl_display_dispatch(display) != -1) {
    }
    if (!done)
        return 1;
    // Only the token goes to standard output, so a script can capture it; error messages go to
    // standard error.
    std::printf("%s\n", token.c_str());
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
