/* Prints a line for every repaint of an X window as the X server reports it
 * (XDamage), until killed or the window goes:
 *   <realtime when the event arrived, ns> <server timestamp, ms>
 *   <realtime of the server timestamp, ns>
 * The server stamps its events with CLOCK_MONOTONIC in milliseconds; the
 * watcher turns that into the system clock's time with the two clocks'
 * difference read at each event. The first line, "ready", comes once the
 * window is watched.
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int64_t nanoseconds(clockid_t clock)
{
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

static int gone = 0;

static int on_error(Display* display, XErrorEvent* error)
{
    (void)display;
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        gone = 1;
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: repaint_watch WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "repaint_watch: cannot open the display\n");
        return 1;
    }
    int event_base = 0, error_base = 0;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) {
        fprintf(stderr, "repaint_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(on_error);
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSelectInput(display, window, StructureNotifyMask);
    XSync(display, False);
    if (gone) {
        fprintf(stderr, "repaint_watch: no window %s\n", argv[1]);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const int64_t arrived = nanoseconds(CLOCK_REALTIME);
        if (event.type == DestroyNotify || gone)
            return 0;
        if (event.type != event_base + XDamageNotify)
            continue;
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
        /* The server's 32-bit milliseconds, placed on today's monotonic clock. */
        const int64_t monotonic_ms = nanoseconds(CLOCK_MONOTONIC) / 1000000;
        const int64_t offset = nanoseconds(CLOCK_REALTIME) - nanoseconds(CLOCK_MONOTONIC);
        const int64_t stamped_ms =
            monotonic_ms - (int64_t)(uint32_t)((uint32_t)monotonic_ms - (uint32_t)damage->timestamp);
        printf("%lld %lu %lld\n", (long long)arrived, (unsigned long)damage->timestamp,
               (long long)(stamped_ms * 1000000 + offset));
        if (!damage->more)
            fflush(stdout);
    }
}
