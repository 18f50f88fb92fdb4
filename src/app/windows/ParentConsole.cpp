#include "app/ParentConsole.h"

#include "app/Terminal.h"

#include <cstdio>
#include <utility>
#include <windows.h>

namespace sd {

namespace {

// Whether the program writes to the console of the prompt it was started from.
bool attached = false;

// A handle the program was started with: a console, a file or a pipe.
bool goesSomewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void useParentConsole()
{
    const bool output = goesSomewhere(STD_OUTPUT_HANDLE);
    const bool error = goesSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C runtime set up its streams before there was a console to write
    // to. A stream that cannot be reopened keeps writing nowhere, as it did:
    // there is no other place to say so.
    for (const auto& [goes, stream] : {std::pair{output, stdout}, std::pair{error, stderr}}) {
        if (!goes && std::freopen("CONOUT$", "w", stream) == nullptr)
            return;
    }
    attached = true;
}

// A program for the window system is never waited for by the prompt; what
// ties it to the console is only the attachment, which closing the console
// would end it with.
bool armsWindow(int, char**)
{
    return false;
}

std::optional<int> detachFromTerminal()
{
    return std::nullopt;
}

void releaseTerminal(int)
{
    if (!attached)
        return;
    std::fflush(nullptr);
    FreeConsole();
    attached = false;
}

} // namespace sd
