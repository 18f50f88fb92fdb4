// The account a process runs for, as its token says. Windows only.
#pragma once

#include <vector>
#include <windows.h>

namespace sd {

// The TOKEN_USER of a process's token; empty where it cannot be read
// (another account's process, a system one).
std::vector<BYTE> tokenUserOf(HANDLE process);

// The account's SID in a TOKEN_USER that tokenUserOf gave, not empty.
PSID sidIn(const std::vector<BYTE>& user);

} // namespace sd
