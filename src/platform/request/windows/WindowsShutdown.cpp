/*
 * Carries out a power action through the Windows API and tells beforehand whether the machine and
 * the process's token allow it. Calls that act on the machine go through the caller's
 * ShutdownCalls; opening the token and looking up the privilege go straight to Windows. Locking
 * and logging off are requested directly, while the other actions first enable the shutdown
 * privilege. A failure comes back as a message in UTF-8, success as an empty WindowsError. Nothing
 * is kept here between calls, but the privilege stays enabled in the process token.
 */
#include "WindowsShutdown.h"

#include "platform/core/OutsideText.h"
#include "platform/core/WinHandle.h"

#include <vector>

namespace sd {

namespace {

// Frees the text that FormatMessageW allocated.
class LocalText
{
public:
    LocalText() = default;
    ~LocalText()
    {
        if (m_text)
            LocalFree(m_text);
    }
    // A copy would free the same text a second time.
    LocalText(const LocalText&) = delete;
    LocalText& operator=(const LocalText&) = delete;

    const wchar_t* get() const { return m_text; }
    // FormatMessageW writes the address of its buffer through its buffer argument.
    LPWSTR receive() { return reinterpret_cast<LPWSTR>(&m_text); }

private:
    wchar_t* m_text = nullptr;
};

// Must come straight after the failed call, since a later one may overwrite the thread's error
// code. In a return statement the message is built before local handles are closed.
WindowsError lastError()
{
    return systemMessage(GetLastError());
}

} // namespace

// Converts in two passes, the first only measuring: "é" is one UTF-16 unit and gives a size of 2.
// Empty input returns early because WideCharToMultiByte treats a length of 0 as an error; a failed
// conversion gives an empty string too.
std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr,
                            nullptr) != size)
        return {};
    return result;
}

// Never returns an empty message: a code without usable text, say 123456, becomes "System error
// 123456".
std::string systemMessage(DWORD code)
{
    LocalText buffer;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, buffer.receive(), 0, nullptr);
    std::wstring_view text;
    if (length != 0 && buffer.get())
        text = std::wstring_view(buffer.get(), length);
    std::string message = outsideText(toUtf8(text), SystemReasonBound);
    if (message.empty())
        message = "System error " + std::to_string(code);
    return message;
}

// Tells whether the token contains the privilege, enabled or not. Unknown means the question
// failed, which is different from Missing.
ShutdownPrivilege shutdownPrivilege(const ShutdownCalls& calls)
{
    WinHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.receive()))
        return ShutdownPrivilege::Unknown;
    LUID wanted{};
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted))
        return ShutdownPrivilege::Unknown;

    // Asked for its size first; the list may grow in between, so ask again.
    std::vector<BYTE> buffer;
    DWORD size = 0;
    // The first pass has an empty buffer and just learns the size; the next one normally succeeds.
    // If the list outgrows the buffer on the last pass too, size stays above buffer.size() and the
    // check below answers Unknown.
    for (int attempt = 0; attempt < 3; ++attempt) {
        buffer.resize(size);
        if (calls.getTokenInformation(token.get(), TokenPrivileges,
                                      buffer.empty() ? nullptr : buffer.data(), size, &size))
            break;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
            return ShutdownPrivilege::Unknown;
    }
    if (buffer.size() < sizeof(DWORD) || size > buffer.size())
        return ShutdownPrivilege::Unknown;

    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    // Entries that fit behind the count: with 64 bytes, (64 - 4) / 12 = 5. A larger PrivilegeCount
    // would take the loop past the buffer.
    const std::size_t room =
        (buffer.size() - offsetof(TOKEN_PRIVILEGES, Privileges)) / sizeof(LUID_AND_ATTRIBUTES);
    if (privileges->PrivilegeCount > room)
        return ShutdownPrivilege::Unknown;
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID& luid = privileges->Privileges[i].Luid;
        if (luid.LowPart == wanted.LowPart && luid.HighPart == wanted.HighPart)
            return ShutdownPrivilege::Held;
    }
    return ShutdownPrivilege::Missing;
}

// Functions in calls must leave the thread's last error as Windows set it, even after success,
// because the outcome is read from there.
WindowsError enableShutdownPrivilege(const ShutdownCalls& calls)
{
    WinHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                          token.receive()))
        return lastError();

    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        return lastError();

    if (!calls.adjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr))
        return lastError();
    // AdjustTokenPrivileges also succeeds when the token lacks the privilege
    // altogether; only the last error tells.
    const DWORD adjusted = GetLastError();
    if (adjusted == ERROR_NOT_ALL_ASSIGNED)
        return systemMessage(adjusted);
    return std::nullopt;
}

namespace {

// The flags never include EWX_FORCE. Actions that are not requested through ExitWindowsEx share
// the final return merely to complete the switch.
UINT exitWindowsFlags(PowerAction action)
{
    switch (action) {
    case PowerAction::Reboot:
        return EWX_REBOOT;
    case PowerAction::LogOut:
        return EWX_LOGOFF;
    case PowerAction::PowerOff:
    case PowerAction::Suspend:
    case PowerAction::Hibernate:
    case PowerAction::Lock:
        break;
    }
    return EWX_SHUTDOWN;
}

constexpr DWORD PlannedReason =
    SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED;

} // namespace

// Success means that Windows accepted the request: ExitWindowsEx and LockWorkStation return before
// the action is complete.
WindowsError requestWindowsAction(PowerAction action, const ShutdownCalls& calls)
{
    switch (action) {
    case PowerAction::Lock:
        if (!calls.lockWorkStation())
            return lastError();
        return std::nullopt;
    case PowerAction::LogOut:
        // Logging off one's own session needs no privilege.
        if (!calls.exitWindowsEx(exitWindowsFlags(action), PlannedReason))
            return lastError();
        return std::nullopt;
    case PowerAction::Suspend:
    case PowerAction::Hibernate:
        if (WindowsError error = enableShutdownPrivilege(calls))
            return error;
        // Its first argument chooses hibernation; FALSE is sleep. Wake
        // events (a timer, the network) stay allowed.
        if (!calls.setSuspendState(action == PowerAction::Hibernate ? TRUE : FALSE, FALSE, FALSE))
            return lastError();
        return std::nullopt;
    case PowerAction::PowerOff:
    case PowerAction::Reboot:
        break;
    }
    // Without the enabled privilege, ExitWindowsEx refuses to shut down or restart, so an error
    // here ends the request.
    if (WindowsError error = enableShutdownPrivilege(calls))
        return error;
    if (!calls.exitWindowsEx(exitWindowsFlags(action), PlannedReason))
        return lastError();
    return std::nullopt;
}

// Covers only what the machine supports; the privilege is a separate question, answered by
// shutdownPrivilege.
bool windowsAllows(PowerAction action, const ShutdownCalls& calls)
{
    if (action == PowerAction::Suspend)
        return calls.isPwrSuspendAllowed();
    if (action == PowerAction::Hibernate)
        return calls.isPwrHibernateAllowed();
    return true;
}

} // namespace sd
