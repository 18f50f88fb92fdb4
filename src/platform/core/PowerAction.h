// What the program asks of the system at the moment.
#pragma once

#include <array>
#include <cstddef>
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

// An action's words that are never translated; its translated ones are a row
// of the same action in platform/text/ActionText.cpp.
struct ActionNames
{
    PowerAction action;
    // On the command line and in requests to the running window, as
    // systemctl names its verbs.
    std::string_view name;
    // What it does, as the state line says it: "armed: shuts down at ...".
    std::string_view verb;
    // The name of the value that an action with one of its own (a command to
    // run) takes after its name; empty for one without.
    std::string_view valueName = {};
};

// In the order the window offers them, power off first.
inline constexpr std::array<ActionNames, 6> AllActionNames = {{
    {PowerAction::PowerOff, "poweroff", "shuts down"},
    {PowerAction::Reboot, "reboot", "restarts"},
    {PowerAction::Suspend, "suspend", "suspends"},
    {PowerAction::Hibernate, "hibernate", "hibernates"},
    {PowerAction::LogOut, "logout", "logs out"},
    {PowerAction::Lock, "lock", "locks"},
}};

inline constexpr std::array<PowerAction, AllActionNames.size()> AllPowerActions = [] {
    std::array<PowerAction, AllActionNames.size()> actions{};
    for (std::size_t row = 0; row < actions.size(); ++row)
        actions[row] = AllActionNames[row].action;
    return actions;
}();

// The table holds each action once, in the enum's order, so that an action
// is its own row's index.
static_assert([] {
    for (std::size_t row = 0; row < AllActionNames.size(); ++row) {
        if (static_cast<std::size_t>(AllActionNames[row].action) != row)
            return false;
    }
    return true;
}());

constexpr const ActionNames& namesOf(PowerAction action)
{
    return AllActionNames[static_cast<std::size_t>(action)];
}

constexpr std::string_view actionName(PowerAction action)
{
    return namesOf(action).name;
}

constexpr std::string_view actionVerb(PowerAction action)
{
    return namesOf(action).verb;
}

constexpr std::optional<PowerAction> actionNamed(std::string_view name)
{
    for (const ActionNames& names : AllActionNames) {
        if (names.name == name)
            return names.action;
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
