// A Windows handle (a token, a process, a thread), closed with its owner.
// Windows only.
#pragma once

#include <windows.h>

namespace sd {

class WinHandle final
{
public:
    explicit WinHandle(HANDLE handle = nullptr) : m_handle(handle) {}
    ~WinHandle()
    {
        if (m_handle)
            CloseHandle(m_handle);
    }
    WinHandle(const WinHandle&) = delete;
    WinHandle& operator=(const WinHandle&) = delete;

    HANDLE get() const { return m_handle; }
    // Where a call that opens a handle puts it.
    HANDLE* receive() { return &m_handle; }

private:
    HANDLE m_handle;
};

} // namespace sd
