/* Prints, for every top-level window, when it is mapped and when its content
 * has first covered it (the union of the damage the X server reports for it,
 * XDamage, holds the whole window), until killed:
 *   map <window> <CLOCK_MONOTONIC when the event arrived, ns>
 *   painted <window> <the same>
 * A window that maps before it paints looks ready before a person sees it;
 * the second line is when it is. The first line, "ready", comes once the
 * root window is watched.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { MostWindows = 256 };

struct watched
{
    Window window;
    Region painted;
    int done;
};

static struct watched windows[MostWindows];
static int window_count = 0;

static int64_t monotonic_ns(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

static int drop_error(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0; /* a window gone before its damage was asked for */
}

static struct watched* find(Window window)
{
    for (int index = 0; index < window_count; ++index) {
        if (windows[index].window == window)
            return &windows[index];
    }
    return NULL;
}

static void watch(Display* display, Window window)
{
    if (find(window) || window_count == MostWindows)
        return;
    XDamageCreate(display, window, XDamageReportRawRectangles);
    windows[window_count].window = window;
    windows[window_count].painted = XCreateRegion();
    windows[window_count].done = 0;
    ++window_count;
}

static void forget(Window window)
{
    struct watched* watched = find(window);
    if (!watched)
        return;
    XDestroyRegion(watched->painted);
    *watched = windows[--window_count];
}

static void on_damage(const XDamageNotifyEvent* damage, int64_t arrived)
{
    struct watched* watched = find(damage->drawable);
    if (!watched || watched->done)
        return;
    XRectangle area = damage->area;
    XUnionRectWithRegion(&area, watched->painted, watched->painted);
    if (XRectInRegion(watched->painted, 0, 0, damage->geometry.width, damage->geometry.height) ==
        RectangleIn) {
        watched->done = 1;
        printf("painted %lu %lld\n", (unsigned long)watched->window, (long long)arrived);
        fflush(stdout);
    }
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "window_watch: cannot open the display\n");
        return 1;
    }
    int event_base = 0, error_base = 0;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) {
        fprintf(stderr, "window_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(drop_error);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const int64_t arrived = monotonic_ns();
        if (event.type == CreateNotify) {
            /* Before its first paint: a window cannot show before it maps. */
            watch(display, event.xcreatewindow.window);
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            watch(display, event.xmap.window);
            printf("map %lu %lld\n", (unsigned long)event.xmap.window, (long long)arrived);
            fflush(stdout);
        } else if (event.type == DestroyNotify) {
            forget(event.xdestroywindow.window);
        } else if (event.type == event_base + XDamageNotify) {
            on_damage((const XDamageNotifyEvent*)&event, arrived);
        }
    }
}
