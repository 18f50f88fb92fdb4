#include "platform/watch/linux/X11Display.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>
// Last: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace sd {

namespace {

int dropError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

Display* qtX11Display()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);

IgnoredX11Errors::IgnoredX11Errors(Display* display)
    : m_display(display), m_previous(reinterpret_cast<void (*)()>(XSetErrorHandler(dropError)))
{
}

IgnoredX11Errors::~IgnoredX11Errors()
{
    // The errors of the requests made meanwhile arrive before the handler goes.
    XSync(m_display, False);
    XSetErrorHandler(reinterpret_cast<ErrorHandler>(m_previous));
}

} // namespace sd
