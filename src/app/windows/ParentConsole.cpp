#include "app/ParentConsole.h"

#include <cstdio>
#include <utility>
#include <windows.h>

namespace sd {

namespace {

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
}

} // namespace sd
