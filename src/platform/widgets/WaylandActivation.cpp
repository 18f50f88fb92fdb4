/*
 * Fetches an activation token over a short-lived Wayland connection, blocking the caller until the
 * answer comes or the connection fails. The registry listener binds the activation global, then a
 * token request is committed and events are dispatched until its listener stores the answer. Both
 * listeners write into one Asking on the caller's stack, so events may be dispatched only while
 * that call runs.
 */
#include "WaylandActivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <wayland-client.h>

namespace sd {

namespace {

struct Asking
{
    xdg_activation_v1* activation = nullptr;
    QString token;
    bool done = false;
};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* asking = static_cast<Asking*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !asking->activation)
        asking->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

// Does nothing, but must exist: libwayland aborts on an event whose listener entry is null.
void onGlobalRemove(void*, wl_registry*, uint32_t) {}

void onDone(void* data, xdg_activation_token_v1*, const char* token)
{
    auto* asking = static_cast<Asking*>(data);
    asking->token = QString::fromUtf8(token);
    asking->done = true;
}

const wl_registry_listener RegistryListener = {onGlobal, onGlobalRemove};
const xdg_activation_token_v1_listener TokenListener = {onDone};

struct DisplayCloser
{
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

} // namespace

QString requestActivationToken(const QString& appId)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    // The compositor answers at once; a token outlives the connection that
    // asked for it.
    const std::unique_ptr<wl_display, DisplayCloser> display(wl_display_connect(nullptr));
    if (!display)
        return {};
    Asking asking;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &RegistryListener, &asking);
    // The roundtrip returns once the compositor has announced its globals, so a null activation
    // here means it offers none.
    if (wl_display_roundtrip(display.get()) == -1 || !asking.activation) {
        wl_registry_destroy(registry);
        return {};
    }
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(asking.activation);
    xdg_activation_token_v1_add_listener(request, &TokenListener, &asking);
    xdg_activation_token_v1_set_app_id(request, appId.toUtf8().constData());
    xdg_activation_token_v1_commit(request);
    // Each dispatch blocks for events and runs onDone when the token arrives; a connection error
    // ends the loop with the token still empty.
    while (!asking.done && wl_display_dispatch(display.get()) != -1) {
    }
    // Proxies go before the display, which its owner disconnects on return.
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(asking.activation);
    wl_registry_destroy(registry);
    return asking.token;
}

} // namespace sd
