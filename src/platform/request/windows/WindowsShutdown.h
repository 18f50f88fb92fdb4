// Powering Windows off, restarting, logging off, sleep, hibernation and the
// lock: the shutdown privilege and the request itself.
#pragma once

#include "platform/core/PowerAction.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>
// After windows.h, which it needs.
#include <powrprof.h>

namespace sd {

// Empty when the step went through, else the system's message for what failed.
using WindowsError = std::optional<std::string>;

// The system calls that a test may replace by stand-ins, so that nothing is
// really shut down and failures can be produced at will.
struct ShutdownCalls
{
    decltype(&::AdjustTokenPrivileges) adjustTokenPrivileges = &::AdjustTokenPrivileges;
    decltype(&::ExitWindowsEx) exitWindowsEx = &::ExitWindowsEx;
    decltype(&::GetTokenInformation) getTokenInformation = &::GetTokenInformation;
    decltype(&::SetSuspendState) setSuspendState = &::SetSuspendState;
    decltype(&::LockWorkStation) lockWorkStation = &::LockWorkStation;
    decltype(&::IsPwrSuspendAllowed) isPwrSuspendAllowed = &::IsPwrSuspendAllowed;
    decltype(&::IsPwrHibernateAllowed) isPwrHibernateAllowed = &::IsPwrHibernateAllowed;
};

enum class ShutdownPrivilege
{
    // The token holds it, enabled or not: enabling it at the moment will work.
    Held,
    // The account was not given the right to shut the system down.
    Missing,
    // The token could not be read.
    Unknown,
};

// Whether this process's token holds SE_SHUTDOWN_NAME; changes nothing.
ShutdownPrivilege shutdownPrivilege(const ShutdownCalls& calls = {});

// Enables SE_SHUTDOWN_NAME in this process's token; Windows refuses to shut
// down for a process that holds the privilege but has not enabled it.
WindowsError enableShutdownPrivilege(const ShutdownCalls& calls = {});

// Asks Windows for the action: ExitWindowsEx as a planned event for power
// off, restart and log off, SetSuspendState for sleep and hibernation (both
// with the privilege enabled first), LockWorkStation for the lock. Power off,
// restart and log off are only started: success means they were accepted.
WindowsError requestWindowsAction(PowerAction action, const ShutdownCalls& calls = {});

// Whether this computer allows the action at all: sleep and hibernation only
// where the power settings say so.
bool windowsAllows(PowerAction action, const ShutdownCalls& calls = {});

// The system's text for an error code in UTF-8, on one line of bounded length.
std::string systemMessage(DWORD code);

std::string toUtf8(std::wstring_view text);

} // namespace sd
