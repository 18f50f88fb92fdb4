#include "platform/watch/linux/X11InputIdle.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace sd {

namespace {

bool hasScreenSaverExtension(Display* display)
{
    int event = 0;
    int error = 0;
    return display && XScreenSaverQueryExtension(display, &event, &error);
}

} // namespace

X11InputIdle::X11InputIdle(Display* display, bool ownsDisplay)
    : m_display(display), m_ownsDisplay(ownsDisplay)
{
    refresh();
}

X11InputIdle::~X11InputIdle()
{
    if (m_ownsDisplay)
        XCloseDisplay(m_display);
}

std::unique_ptr<X11InputIdle> X11InputIdle::onDisplay(Display* display)
{
    if (!hasScreenSaverExtension(display))
        return nullptr;
    return std::unique_ptr<X11InputIdle>(new X11InputIdle(display, false));
}

std::unique_ptr<X11InputIdle> X11InputIdle::open(const QByteArray& displayName)
{
    Display* const display = XOpenDisplay(displayName.constData());
    if (!hasScreenSaverExtension(display)) {
        if (display)
            XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<X11InputIdle>(new X11InputIdle(display, true));
}

void X11InputIdle::refresh()
{
    XScreenSaverInfo info{};
    // A request the server answers at once, the way a window's own are.
    if (XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), &info))
        m_idleTime = std::chrono::milliseconds(info.idle);
}

} // namespace sd
