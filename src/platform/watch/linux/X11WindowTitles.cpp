/*
 * Maps process ids to window titles by walking the window list kept as a property of the root
 * window. For each window windowTitlesOn() reads the process id and then, through titleOf(), its
 * name, with readProperty() doing the reads. A window that lacks either, or has gone meanwhile, is
 * passed over.
 */
#include "platform/watch/linux/X11WindowTitles.h"

#include "platform/watch/linux/X11Display.h"

#include <memory>
// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace sd {

namespace {

struct XFreeData
{
    void operator()(unsigned char* data) const { XFree(data); }
};
using XData = std::unique_ptr<unsigned char, XFreeData>;

// Lists are bounded: a title of 4 KiB, 64 Ki windows.
constexpr long MostLongs = 16384;

// A property of window, where it has the type and format asked for; format 32
// comes as longs, whatever their width.
XData readProperty(Display* display, Window window, Atom name, Atom type, int format,
                   unsigned long* items)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    *items = 0;
    // The length counts 32-bit units, so 16384 reaches 65536 bytes of format 8 or 16384 items of
    // format 32. False leaves the property in place.
    if (XGetWindowProperty(display, window, name, 0, MostLongs, False, type, &actualType,
                           &actualFormat, items, &after, &data) != Success)
        return nullptr;
    // Owned before the check, so that the early return frees it. A missing property has the actual
    // type None and fails the check too.
    XData owned(data);
    if (actualType != type || actualFormat != format) {
        *items = 0;
        return nullptr;
    }
    return owned;
}

QString titleOf(Display* display, Window window, Atom netWmName, Atom utf8)
{
    unsigned long length = 0;
    if (const XData name = readProperty(display, window, netWmName, utf8, 8, &length); name)
        return QString::fromUtf8(reinterpret_cast<const char*>(name.get()),
                                 static_cast<qsizetype>(length));
    // The STRING type means Latin-1. This older name is read only where the UTF-8 one cannot be
    // had.
    if (const XData name = readProperty(display, window, XA_WM_NAME, XA_STRING, 8, &length); name)
        return QString::fromLatin1(reinterpret_cast<const char*>(name.get()),
                                   static_cast<qsizetype>(length));
    return QString();
}

} // namespace

QHash<qint64, QString> windowTitlesOn(Display* display)
{
    QHash<qint64, QString> titles;
    if (!display)
        return titles;
    // A window may go between the list and the reading of its properties.
    const IgnoredX11Errors ignored(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    unsigned long count = 0;
    // A failed read leaves count at 0, so the loop does not touch the null pointer.
    const XData windows =
        readProperty(display, DefaultRootWindow(display), clientList, XA_WINDOW, 32, &count);
    const auto* window = reinterpret_cast<const unsigned long*>(windows.get());
    for (unsigned long index = 0; index < count; ++index) {
        unsigned long pids = 0;
        const XData pid = readProperty(display, window[index], netWmPid, XA_CARDINAL, 32, &pids);
        // A window without the property gives 0 here; past this check there is one value to read.
        if (pids != 1)
            continue;
        const auto process =
            static_cast<qint64>(*reinterpret_cast<const unsigned long*>(pid.get()));
        // The first window with a title wins, as empty ones are not inserted: a process whose
        // windows read "", "Report" and "Help" gets "Report".
        if (titles.contains(process))
            continue;
        if (const QString title = titleOf(display, window[index], netWmName, utf8).trimmed();
            !title.isEmpty())
            titles.insert(process, title);
    }
    return titles;
}

QHash<qint64, QString> windowTitlesOfDesktop()
{
    return windowTitlesOn(qtX11Display());
}

} // namespace sd
