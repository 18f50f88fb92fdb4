// The window's module variables, as at program start while a test begins and
// again once it has ended, whatever the test left in them.
#pragma once

#include "countdown/Unit1.h"
#include "dial/ClassCircle.h"

namespace sd::test {

class WindowGlobals final
{
public:
    WindowGlobals() { reset(); }
    ~WindowGlobals() { reset(); }
    WindowGlobals(const WindowGlobals&) = delete;
    WindowGlobals& operator=(const WindowGlobals&) = delete;

private:
    static void reset()
    {
        FShutDown = nullptr;
        CountdownRunning = false;
        delete Clock;
        Clock = nullptr;
    }
};

} // namespace sd::test
