// Runs a program with this process's token stripped of the shutdown privilege,
// as an account that was never given it would: for the end-to-end test of the
// early word. Waits for the program and ends with its exit code.
//
//   WithoutShutdownPrivilege.exe PROGRAM [ARGUMENTS...]
#include "platform/core/WinHandle.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

using sd::WinHandle;

int fail(const char* what)
{
    std::fprintf(stderr, "WithoutShutdownPrivilege: %s failed (%lu)\n", what, GetLastError());
    return 125;
}

} // namespace

int main()
{
    // The program's command line: this one's, without its own first word.
    const wchar_t* rest = GetCommandLineW();
    const bool quoted = *rest == L'"';
    for (++rest; *rest && (quoted ? *rest != L'"' : *rest != L' '); ++rest) {
    }
    if (*rest == L'"')
        ++rest;
    while (*rest == L' ')
        ++rest;
    if (!*rest) {
        std::fprintf(stderr, "usage: WithoutShutdownPrivilege.exe PROGRAM [ARGUMENTS...]\n");
        return 125;
    }
    std::wstring commandLine(rest);

    WinHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY,
                          token.receive()))
        return fail("OpenProcessToken");
    LUID_AND_ATTRIBUTES shutdown{};
    if (!LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &shutdown.Luid))
        return fail("LookupPrivilegeValueW");
    WinHandle restricted;
    if (!CreateRestrictedToken(token.get(), 0, 0, nullptr, 1, &shutdown, 0, nullptr,
                               restricted.receive()))
        return fail("CreateRestrictedToken");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessAsUserW(restricted.get(), nullptr, commandLine.data(), nullptr, nullptr,
                              FALSE, 0, nullptr, nullptr, &startup, &started))
        return fail("CreateProcessAsUserW");
    const WinHandle process(started.hProcess);
    const WinHandle thread(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 125;
    GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}
