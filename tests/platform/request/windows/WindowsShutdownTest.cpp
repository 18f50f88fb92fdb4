#include "platform/request/windows/WindowsShutdown.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sd {
namespace {

// Stand-ins for the replaceable system calls. Nothing here ever reaches the
// real ExitWindowsEx, SetSuspendState or LockWorkStation.
struct FakeSystem
{
    static inline BOOL adjustResult = TRUE;
    static inline DWORD adjustError = ERROR_SUCCESS;
    static inline BOOL exitResult = TRUE;
    static inline DWORD exitError = ERROR_SUCCESS;
    static inline int exitCalls = 0;
    static inline UINT exitFlags = 0;
    static inline DWORD exitReason = 0;

    static BOOL WINAPI adjustTokenPrivileges(HANDLE, BOOL, PTOKEN_PRIVILEGES, DWORD,
                                             PTOKEN_PRIVILEGES, PDWORD)
    {
        SetLastError(adjustError);
        return adjustResult;
    }

    static BOOL WINAPI exitWindowsEx(UINT flags, DWORD reason)
    {
        ++exitCalls;
        exitFlags = flags;
        exitReason = reason;
        SetLastError(exitError);
        return exitResult;
    }

    // Each call to SetSuspendState as its three arguments, and LockWorkStation's count.
    static inline std::vector<std::vector<BOOLEAN>> suspendCalls;
    static inline int lockCalls = 0;

    static BOOLEAN WINAPI setSuspendState(BOOLEAN hibernate, BOOLEAN force, BOOLEAN noWake)
    {
        suspendCalls.push_back({hibernate, force, noWake});
        return TRUE;
    }

    static BOOL WINAPI lockWorkStation()
    {
        ++lockCalls;
        return TRUE;
    }
};

class HandleCloser
{
public:
    explicit HandleCloser(HANDLE handle) : m_handle(handle) {}
    ~HandleCloser() { CloseHandle(m_handle); }
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;

private:
    HANDLE m_handle;
};

LUID shutdownLuid()
{
    LUID luid{};
    EXPECT_TRUE(LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &luid));
    return luid;
}

// The shutdown privilege's attributes in this process's token, read back from
// the token itself; empty when the token does not hold the privilege.
std::optional<DWORD> shutdownPrivilegeAttributes()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        ADD_FAILURE() << "OpenProcessToken: " << systemMessage(GetLastError());
        return std::nullopt;
    }
    const HandleCloser closer(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size)) {
        ADD_FAILURE() << "GetTokenInformation: " << systemMessage(GetLastError());
        return std::nullopt;
    }
    const LUID wanted = shutdownLuid();
    const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
    for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
        const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
        if (entry.Luid.LowPart == wanted.LowPart && entry.Luid.HighPart == wanted.HighPart)
            return entry.Attributes;
    }
    return std::nullopt;
}

void setShutdownPrivilege(DWORD attributes)
{
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, &token));
    const HandleCloser closer(token);
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid = shutdownLuid();
    privileges.Privileges[0].Attributes = attributes;
    ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr));
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

class WindowsShutdownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeSystem::adjustResult = TRUE;
        FakeSystem::adjustError = ERROR_SUCCESS;
        FakeSystem::exitResult = TRUE;
        FakeSystem::exitError = ERROR_SUCCESS;
        FakeSystem::exitCalls = 0;
        FakeSystem::exitFlags = 0;
        FakeSystem::exitReason = 0;
        FakeSystem::suspendCalls.clear();
        FakeSystem::lockCalls = 0;
        // Start from a disabled privilege, so that enabling it shows.
        setShutdownPrivilege(0);
    }

    // The real privilege step with a stand-in for ExitWindowsEx.
    static ShutdownCalls withFakeExit()
    {
        ShutdownCalls calls;
        calls.exitWindowsEx = &FakeSystem::exitWindowsEx;
        calls.setSuspendState = &FakeSystem::setSuspendState;
        calls.lockWorkStation = &FakeSystem::lockWorkStation;
        return calls;
    }

    static ShutdownCalls withFakeAdjustAndExit()
    {
        ShutdownCalls calls = withFakeExit();
        calls.adjustTokenPrivileges = &FakeSystem::adjustTokenPrivileges;
        return calls;
    }
};

TEST_F(WindowsShutdownTest, PrivilegeStepEnablesShutdownPrivilegeInToken)
{
    const std::optional<DWORD> before = shutdownPrivilegeAttributes();
    ASSERT_TRUE(before.has_value()) << "the process token lacks SeShutdownPrivilege";
    ASSERT_EQ(*before & SE_PRIVILEGE_ENABLED, 0u);

    EXPECT_EQ(enableShutdownPrivilege(), std::nullopt);

    const std::optional<DWORD> after = shutdownPrivilegeAttributes();
    ASSERT_TRUE(after.has_value());
    EXPECT_NE(*after & SE_PRIVILEGE_ENABLED, 0u);
}

TEST_F(WindowsShutdownTest, AcceptedRequestIsPlannedShutdownWithPrivilegeEnabled)
{
    // A failure left over from an earlier call must not count against success.
    FakeSystem::exitError = ERROR_ACCESS_DENIED;

    EXPECT_EQ(requestWindowsAction(PowerAction::PowerOff, withFakeExit()), std::nullopt);

    EXPECT_EQ(FakeSystem::exitCalls, 1);
    EXPECT_EQ(FakeSystem::exitFlags, static_cast<UINT>(EWX_SHUTDOWN));
    EXPECT_EQ(FakeSystem::exitReason,
              static_cast<DWORD>(SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER |
                                 SHTDN_REASON_FLAG_PLANNED));
    const std::optional<DWORD> attributes = shutdownPrivilegeAttributes();
    ASSERT_TRUE(attributes.has_value());
    EXPECT_NE(*attributes & SE_PRIVILEGE_ENABLED, 0u);
}

TEST_F(WindowsShutdownTest, EachActionMakesItsOwnCall)
{
    const struct
    {
        PowerAction action;
        int exitCalls;
        UINT exitFlags;
        std::vector<std::vector<BOOLEAN>> suspendCalls;
        int lockCalls;
    } cases[] = {
        {PowerAction::PowerOff, 1, EWX_SHUTDOWN, {}, 0},
        {PowerAction::Reboot, 1, EWX_REBOOT, {}, 0},
        {PowerAction::LogOut, 1, EWX_LOGOFF, {}, 0},
        // Sleep is SetSuspendState(FALSE, ...): TRUE first would hibernate.
        {PowerAction::Suspend, 0, 0, {{FALSE, FALSE, FALSE}}, 0},
        {PowerAction::Hibernate, 0, 0, {{TRUE, FALSE, FALSE}}, 0},
        {PowerAction::Lock, 0, 0, {}, 1},
    };
    for (const auto& each : cases) {
        SetUp();
        EXPECT_EQ(requestWindowsAction(each.action, withFakeExit()), std::nullopt);
        EXPECT_EQ(FakeSystem::exitCalls, each.exitCalls) << actionName(each.action);
        EXPECT_EQ(FakeSystem::exitFlags, each.exitFlags) << actionName(each.action);
        if (each.exitCalls > 0) {
            EXPECT_EQ(FakeSystem::exitReason,
                      static_cast<DWORD>(SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER |
                                         SHTDN_REASON_FLAG_PLANNED));
        }
        EXPECT_EQ(FakeSystem::suspendCalls, each.suspendCalls) << actionName(each.action);
        EXPECT_EQ(FakeSystem::lockCalls, each.lockCalls) << actionName(each.action);
    }
}

TEST_F(WindowsShutdownTest, RefusedRequestReturnsSystemMessage)
{
    FakeSystem::exitResult = FALSE;
    FakeSystem::exitError = ERROR_ACCESS_DENIED;

    const WindowsError error = requestWindowsAction(PowerAction::PowerOff, withFakeExit());

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, systemMessage(ERROR_ACCESS_DENIED));
    EXPECT_EQ(FakeSystem::exitCalls, 1);
}

// A privilege step that fails, either outright or by leaving the privilege
// unassigned, ends the request before ExitWindowsEx.
struct PrivilegeFailure
{
    const char* name;
    BOOL result;
    DWORD lastError;

    friend void PrintTo(const PrivilegeFailure& failure, std::ostream* out)
    {
        *out << failure.name;
    }
};

class PrivilegeFailureTest : public WindowsShutdownTest,
                             public ::testing::WithParamInterface<PrivilegeFailure>
{
};

TEST_P(PrivilegeFailureTest, ComesBackAsErrorWithoutShutdown)
{
    FakeSystem::adjustResult = GetParam().result;
    FakeSystem::adjustError = GetParam().lastError;

    const WindowsError privilegeError = enableShutdownPrivilege(withFakeAdjustAndExit());
    const WindowsError requestError =
        requestWindowsAction(PowerAction::PowerOff, withFakeAdjustAndExit());

    ASSERT_TRUE(privilegeError.has_value());
    EXPECT_EQ(*privilegeError, systemMessage(GetParam().lastError));
    EXPECT_EQ(requestError, privilegeError);
    EXPECT_EQ(FakeSystem::exitCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrivilegeFailureTest,
    ::testing::Values(PrivilegeFailure{"NotAllAssigned", TRUE, ERROR_NOT_ALL_ASSIGNED},
                      PrivilegeFailure{"AccessDenied", FALSE, ERROR_ACCESS_DENIED}),
    [](const ::testing::TestParamInfo<PrivilegeFailure>& info) { return info.param.name; });

// A stand-in token for the privilege question: the privileges it lists, or a
// failure to read it at all.
struct FakeToken
{
    static inline std::vector<LUID_AND_ATTRIBUTES> privileges;
    static inline DWORD readError = ERROR_SUCCESS;

    static BOOL WINAPI getTokenInformation(HANDLE, TOKEN_INFORMATION_CLASS type, LPVOID buffer,
                                           DWORD length, PDWORD needed)
    {
        if (type != TokenPrivileges || readError != ERROR_SUCCESS) {
            SetLastError(type != TokenPrivileges ? ERROR_INVALID_PARAMETER : readError);
            return FALSE;
        }
        const DWORD count = static_cast<DWORD>(privileges.size());
        // Like the system: room for at least one entry, however few there are.
        const DWORD size = offsetof(TOKEN_PRIVILEGES, Privileges) +
                           std::max<DWORD>(count, 1) * sizeof(LUID_AND_ATTRIBUTES);
        *needed = size;
        if (length < size) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        auto* list = static_cast<TOKEN_PRIVILEGES*>(buffer);
        list->PrivilegeCount = count;
        for (DWORD i = 0; i < count; ++i)
            list->Privileges[i] = privileges[i];
        return TRUE;
    }
};

LUID privilegeLuid(const wchar_t* name)
{
    LUID luid{};
    EXPECT_TRUE(LookupPrivilegeValueW(nullptr, name, &luid));
    return luid;
}

struct TokenCase
{
    const char* name;
    // Privileges by name, with their attributes.
    std::vector<std::pair<const wchar_t*, DWORD>> privileges;
    DWORD readError;
    ShutdownPrivilege expected;

    friend void PrintTo(const TokenCase& token, std::ostream* out) { *out << token.name; }
};

class ShutdownPrivilegeTest : public ::testing::TestWithParam<TokenCase>
{
};

TEST_P(ShutdownPrivilegeTest, TellsWhetherTokenHoldsIt)
{
    FakeToken::privileges.clear();
    for (const auto& [name, attributes] : GetParam().privileges)
        FakeToken::privileges.push_back({privilegeLuid(name), attributes});
    FakeToken::readError = GetParam().readError;
    ShutdownCalls calls;
    calls.getTokenInformation = &FakeToken::getTokenInformation;

    EXPECT_EQ(shutdownPrivilege(calls), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ShutdownPrivilegeTest,
    ::testing::Values(
        TokenCase{"HeldDisabled",
                  {{SE_CHANGE_NOTIFY_NAME, SE_PRIVILEGE_ENABLED}, {SE_SHUTDOWN_NAME, 0}},
                  ERROR_SUCCESS,
                  ShutdownPrivilege::Held},
        TokenCase{"HeldEnabled",
                  {{SE_SHUTDOWN_NAME, SE_PRIVILEGE_ENABLED}},
                  ERROR_SUCCESS,
                  ShutdownPrivilege::Held},
        // A token that holds the remote one only is still not allowed to shut
        // this computer down.
        TokenCase{"StrippedOfIt",
                  {{SE_CHANGE_NOTIFY_NAME, SE_PRIVILEGE_ENABLED}, {SE_REMOTE_SHUTDOWN_NAME, 0}},
                  ERROR_SUCCESS,
                  ShutdownPrivilege::Missing},
        TokenCase{"NoPrivilegesAtAll", {}, ERROR_SUCCESS, ShutdownPrivilege::Missing},
        TokenCase{"Unreadable", {}, ERROR_ACCESS_DENIED, ShutdownPrivilege::Unknown}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return info.param.name; });

TEST_F(WindowsShutdownTest, OwnTokenHoldsPrivilegeAndAskingChangesNothing)
{
    EXPECT_EQ(shutdownPrivilege(), ShutdownPrivilege::Held);
    const std::optional<DWORD> attributes = shutdownPrivilegeAttributes();
    ASSERT_TRUE(attributes.has_value());
    EXPECT_EQ(*attributes & SE_PRIVILEGE_ENABLED, 0u);
}

TEST(SystemMessageTest, IsSystemTextWithoutLineBreak)
{
    for (const DWORD code : {DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_NOT_ALL_ASSIGNED},
                             DWORD{ERROR_PRIVILEGE_NOT_HELD}}) {
        SCOPED_TRACE(code);
        const std::string message = systemMessage(code);
        ASSERT_FALSE(message.empty());
        EXPECT_NE(message, "System error " + std::to_string(code));
        EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos);
        EXPECT_NE(message.back(), ' ');
    }
}

TEST(SystemMessageTest, UnknownCodeIsNamedByNumber)
{
    EXPECT_EQ(systemMessage(0x2000ABCD), "System error 536914893");
}

TEST(ToUtf8Test, ConvertsUtf16IncludingSurrogatePairs)
{
    const struct
    {
        std::wstring_view text;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {L"Access is denied.", "Access is denied."},
        {L"Zugriff verweigert \u00e4\u00df", "Zugriff verweigert \xc3\xa4\xc3\x9f"},
        {L"\u20ac \u30a2", "\xe2\x82\xac \xe3\x82\xa2"},
        {L"\U0001F600", "\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(toUtf8(c.text), c.utf8);
    }
}

} // namespace
} // namespace sd
