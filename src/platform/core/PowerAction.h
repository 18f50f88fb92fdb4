// What the program asks of the system at the moment.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sd {

// Each platform's request carries it out, its permission check asks about it,
// and the program's words name it; the countdown only hands it on.
enum class PowerAction
{
    PowerOff,
    Reboot,
    Suspend,
    Hibernate,
    LogOut,
    Lock,
};

// In the order the window offers them, power off first.
inline constexpr std::array<PowerAction, 6> AllPowerActions = {
    PowerAction::PowerOff,  PowerAction::Reboot, PowerAction::Suspend,
    PowerAction::Hibernate, PowerAction::LogOut, PowerAction::Lock,
};

// The name on the command line and in requests to the running window, as
// systemctl names its verbs: "poweroff", "reboot", "suspend", "hibernate",
// and "logout", "lock".
constexpr std::string_view actionName(PowerAction action)
{
    switch (action) {
    case PowerAction::PowerOff:
        return "poweroff";
    case PowerAction::Reboot:
        return "reboot";
    case PowerAction::Suspend:
        return "suspend";
    case PowerAction::Hibernate:
        return "hibernate";
    case PowerAction::LogOut:
        return "logout";
    case PowerAction::Lock:
        return "lock";
    }
    return "poweroff";
}

constexpr std::optional<PowerAction> actionNamed(std::string_view name)
{
    for (PowerAction action : AllPowerActions) {
        if (actionName(action) == name)
            return action;
    }
    return std::nullopt;
}

// After sleep, hibernation or the lock the same session goes on, and the
// countdown with it; power off, restart and log out end it.
constexpr bool sessionGoesOn(PowerAction action)
{
    return action == PowerAction::Suspend || action == PowerAction::Hibernate ||
           action == PowerAction::Lock;
}

} // namespace sd
