/*
 * Reads the user entry of a process's token into a byte buffer, and finds the SID inside that
 * buffer.
 */
#include "TokenUser.h"

#include "WinHandle.h"

namespace sd {

std::vector<BYTE> tokenUserOf(HANDLE process)
{
    WinHandle token;
    if (!OpenProcessToken(process, TOKEN_QUERY, token.receive()))
        return {};
    DWORD size = 0;
    // Without a buffer this call fails but still stores the size needed, so size is checked
    // instead of the result.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size < sizeof(TOKEN_USER))
        return {};
    std::vector<BYTE> user(size);
    if (!GetTokenInformation(token.get(), TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID sidIn(const std::vector<BYTE>& user)
{
    // The SID lies in user's own bytes, so the pointer lasts only as long as they do.
    return reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
}

} // namespace sd
