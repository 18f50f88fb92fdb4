// Powering Windows off: the shutdown privilege and the request itself.
#pragma once

#include "platform/core/PowerAction.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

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

// Enables the privilege, then asks Windows for the action as a planned event.
// ExitWindowsEx only starts it: success means it was accepted.
WindowsError requestWindowsAction(PowerAction action, const ShutdownCalls& calls = {});

// The system's text for an error code in UTF-8, on one line of bounded length.
std::string systemMessage(DWORD code);

std::string toUtf8(std::wstring_view text);

} // namespace sd
