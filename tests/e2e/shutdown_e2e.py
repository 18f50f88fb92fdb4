#!/usr/bin/python3
"""The real program on a real X display, driven only by keyboard and mouse.

Arms a moment a few seconds ahead and checks that exactly one PowerOff(true)
reaches the stand-in login manager, in time; makes the stand-in refuse and
checks the error box while the window stays armed; ticks Analog and checks the
dial on the window's pixels.

With --edit-while-armed instead: arms a moment minutes away, then types a new
one a few seconds ahead into the armed window at a person's pace, across the
window's ticks, and checks that the request comes for the new moment.

With --warning instead: with a stand-in notification server on the session
bus, arms a moment a little over a minute ahead, checks the notification that
comes at once and the critical one a minute before the moment, chooses its
Stop action as a person would in the notification, and checks that the window
is disarmed, the notification withdrawn and no PowerOff sent.

With --warning-window instead: with no notification server on the session
bus, arms a moment a little over a minute ahead; the program's own warning
window comes at once and again a minute before the moment while the person
types on in another program's window, where every key lands; its Stop
disarms, and no PowerOff follows.

With --typed LOCALE instead: in that locale, types today's date into the date
picker and a time a few seconds ahead into the time picker the way people
write them, separators included, checks that typing never arms the window,
then presses Alt+G and checks that the request comes for the typed moment.

With --dark instead: on a dark colour scheme (qt6ct's "darker"), checks that the
texts and the dial stand out from the window, that the task bar gets the
application title, and that shrinking the window over the dial and growing it
back leaves the face whole.

With --scale FACTOR instead: at that screen scale (QT_SCALE_FACTOR), checks that
every pixel of the dial's face lands on its own share of the device pixels and
nothing of the dial anywhere else.

With --two-starts instead: a second start brings the running window to the
front and exits with 0; after the first instance is killed, the next start
opens its window again; while the running window is frozen, a later start
opens a window of its own.

Usage: shutdown_e2e.py [--edit-while-armed | --warning | --warning-window |
                        --typed LOCALE | --dark | --scale FACTOR | --two-starts] PROGRAM
With SHUTDOWN_E2E_SCREENSHOTS=dir, saves armed.png and dial.png there, and
dark.png with --dark.
"""

import functools
import math
import os
import re
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
import desktop  # noqa: E402

SKIP = 77

# Zones whose local time is checked in turn: the first that is not close to
# midnight is used, so that every moment armed here lies on today's date.
TIMEZONES = ("Europe/Berlin", "Asia/Tokyo")
MIDNIGHT_MARGIN = 40 * 60

# How far ahead the test arms; typing the time and pressing Go take well under it.
LEAD = 6
# A typed HH:MM:SS is the moment to the second, and the tick that asks falls
# in the second before it; the bus and the stand-in add a little.
EARLIEST = -1.0
LATEST = 0.3
REQUEST_TIMEOUT = LATEST + 5

# Client coordinates of the window's layout.
HOUR_FIELD = (8, 206)  # the hour of the shutdown-time picker
DATE_FIRST_FIELD = (8, 230)  # the first field of the shutdown-date picker
GO_TEXT = (30, 3, 96, 14)
STOP_TEXT = (30, 19, 96, 30)
TITLE_BOX = (9, 80, 96, 119)
TIME_LABEL = (20, 152, 85, 165)
DIAL_CENTRE = (50, 150)
DIAL_RADIUS = 15

# Text drawn in an enabled control is near black; greyed text is light.
ENABLED_TEXT_BELOW = 90
DISABLED_TEXT_ABOVE = 110


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pick_timezone():
    for zone in TIMEZONES:
        os.environ["TZ"] = zone
        time.tzset()
        local = time.localtime()
        since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
        if 5 * 60 < since_midnight < 24 * 3600 - MIDNIGHT_MARGIN:
            return zone
    raise Failure("no time zone in %s is away from midnight" % (TIMEZONES,))


def digits(moment):
    return time.strftime("%H%M%S", time.localtime(moment))


def type_moment(session, moment, delay_ms=40):
    """Types HH:MM:SS of moment into the picker's fields, starting at the hour."""
    session.type(digits(moment), delay_ms)


def wait_for_call(session, due):
    """The calls up to the first that arrives for the moment due."""
    deadline = due + REQUEST_TIMEOUT
    while True:
        calls = session.power_off_calls()
        if any(arrived >= due + EARLIEST for arrived, _ in calls):
            return calls
        if time.time() > deadline:
            raise Failure("no PowerOff for %s by %.1f s after it (calls so far: %s)"
                          % (time.strftime("%H:%M:%S", time.localtime(due)), REQUEST_TIMEOUT,
                             calls))
        time.sleep(0.02)


def check_arrival(call, due, what):
    arrived, interactive = call
    offset = arrived - due
    print("%s: PowerOff(%s) arrived %+.3f s from the chosen moment %s"
          % (what, interactive, offset, time.strftime("%H:%M:%S", time.localtime(due))))
    check(interactive, what + ": PowerOff was not interactive")
    check(EARLIEST <= offset < LATEST,
          "%s: PowerOff arrived %+.3f s from the chosen moment, outside [%+.2f, %+.2f)"
          % (what, offset, EARLIEST, LATEST))


def state_problems(image, armed):
    """Why the image does not show the window armed (or idle); empty when it does."""
    problems = []
    enabled, greyed = (STOP_TEXT, GO_TEXT) if armed else (GO_TEXT, STOP_TEXT)
    names = ("Stop", "Go") if armed else ("Go", "Stop")
    darkest = image.darkest(*enabled)
    if darkest >= ENABLED_TEXT_BELOW:
        problems.append("%s is not enabled (darkest text %d)" % (names[0], darkest))
    darkest = image.darkest(*greyed)
    if darkest <= DISABLED_TEXT_ABOVE:
        problems.append("%s is not greyed (darkest text %d)" % (names[1], darkest))
    title = len(image.dark_pixels(*TITLE_BOX))
    if armed and title < 30:
        problems.append("the title label is not shown (%d dark pixels)" % title)
    if not armed and title:
        problems.append("the title label is shown")
    return problems


def wait_for_state(session, window, armed, what):
    """A screenshot that shows the window armed (or idle). A click by accelerator
    lands a moment after its key, and a part just uncovered is repainted first."""
    problems = []

    def reached():
        nonlocal problems
        image = session.screenshot(window)
        problems = state_problems(image, armed)
        return image if not problems else None

    try:
        return desktop.wait_until(reached, 10, what, interval=0.1)
    except desktop.SessionError as error:
        raise Failure("%s: %s" % (what, "; ".join(problems) or error))


def arm(session, window, lead, first=False):
    """Arms the moment lead seconds ahead as a user would; returns it.

    The first time the hour field has the focus already; later, Stop comes
    first and a double click selects the hour field."""
    if not first:
        session.key("alt+s")
        wait_for_state(session, window, False, "idle after Stop")
        session.click(window, *HOUR_FIELD, count=2)
    moment = int(time.time()) + lead
    type_moment(session, moment)
    session.key("alt+g")
    wait_for_state(session, window, True, "armed after Go")
    check(time.time() < moment - 1, "arming took too long to test the due second")
    return moment


def wait_for_box(session, app):
    """The error box: of the program's windows titled "Shut Down", the dialog
    (the warning window, where no notification server runs, is a utility
    window, and goes as the request goes out)."""
    def found():
        for candidate in session.windows("Shut Down", pid=app.pid):
            if "_NET_WM_WINDOW_TYPE_DIALOG" in session.property_of(candidate,
                                                                  "_NET_WM_WINDOW_TYPE"):
                return candidate
        return None

    return desktop.wait_until(found, desktop.START_TIMEOUT, "the error box", interval=0.05)


def face_pixels():
    """The pixels of the dotted face: a point every 0.01 radians, truncated."""
    cx, cy = DIAL_CENTRE
    pixels = set()
    angle = 0.0
    while angle < 2 * math.pi:
        pixels.add((int(cx + DIAL_RADIUS * math.sin(angle)),
                    int(cy + DIAL_RADIUS * math.cos(angle))))
        angle += 0.01
    return pixels


def hand_angle(number, per_turn):
    # Number 0 points up; the hands turn clockwise as the number grows.
    return math.pi - number * 2 * math.pi / per_turn


def hand_drawn(image, number, per_turn):
    """A dark line from the centre toward the hand's place for number."""
    cx, cy = DIAL_CENTRE
    angle = hand_angle(number, per_turn)
    hits = 0
    for distance in range(4, 12):
        x = int(cx + distance * math.sin(angle))
        y = int(cy + distance * math.cos(angle))
        if image.dark_pixels(x - 1, y - 1, x + 2, y + 2):
            hits += 1
    return hits >= 7


def dial_problems(image, remaining):
    """What is missing from a dial for the remaining seconds; empty when all is there."""
    problems = []
    cx, cy = DIAL_CENTRE
    face = face_pixels()
    drawn = [p for p in face if image.luminance(*p) < 90]
    if len(drawn) < 0.9 * len(face):
        problems.append("face: %d of %d points drawn" % (len(drawn), len(face)))
    hours, rest = divmod(int(remaining), 3600)
    minutes, seconds = divmod(rest, 60)
    if not hand_drawn(image, hours % 12, 12):
        problems.append("no hour hand for %d" % hours)
    if not hand_drawn(image, minutes, 60):
        problems.append("no minute hand for %d" % minutes)
    # The hands show the tick before, and the screenshot lags the tick.
    if not any(hand_drawn(image, (seconds + d) % 60, 60) for d in range(-1, 4)):
        problems.append("no second hand near %d" % seconds)
    # Nothing of the time label may show beside the dial.
    x0, y0, x1, y1 = TIME_LABEL
    stray = [(x, y) for x, y in image.dark_pixels(x0, y0, x1, y1)
             if math.hypot(x + 0.5 - cx, y + 0.5 - cy) > DIAL_RADIUS + 1.5]
    if stray:
        problems.append("the time label area is not clear: %s" % stray[:5])
    return problems


def save(image, directory, name):
    if directory:
        os.makedirs(directory, exist_ok=True)
        image.save_png(os.path.join(directory, name))


def run(scenario, program, screenshots, locale=None, prepare=None):
    zone = pick_timezone()
    with desktop.Session(timezone=zone) as session:
        session.start_display()
        session.start_bus()
        session.start_login_manager()
        if scenario is scenario_warning:
            session.start_notification_server()
            offer_actions(session)
        env = session.environment()
        if prepare:
            env.update(prepare(session))
        if locale:
            env.update(LANG=locale, LC_ALL=locale)
            path = locale_path(session, locale)
            if path:
                env["LOCPATH"] = path
            os.environ["LC_ALL"] = locale  # for strftime's names and AM/PM
            if path:
                os.environ["LOCPATH"] = path
            import locale as pylocale
            pylocale.setlocale(pylocale.LC_ALL, "")
            scenario = functools.partial(scenario, name=locale)
        app = session.start("shutdown-timer", [program], env=env)
        try:
            # A scenario that replaces the program returns the one now running.
            app = scenario(session, app, screenshots) or app
        except Exception:
            print("--- program output ---\n" + session.output_of(app))
            raise
        check(app.poll() is None, "the program ended by itself")


def scenario(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    # The picker's hour field has the focus when the window first becomes active.
    session.focus(window)
    check("32 x 32" in session.property_of(window, "_NET_WM_ICON"),
          "the window carries no 32 x 32 icon")

    # An accepted request, once, in its second.
    due = arm(session, window, LEAD, first=True)
    calls = wait_for_call(session, due)
    check(len(calls) == 1, "PowerOff before the moment was due: %s" % calls)
    check_arrival(calls[0], due, "accepted")

    # A refused request: an error box, and the window stays armed.
    session.refuse_power_off("Interactive authentication required.")
    refused_due = arm(session, window, LEAD)
    calls = wait_for_call(session, refused_due)
    check(len(calls) == 2, "not one PowerOff for each moment: %s" % calls)
    check_arrival(calls[1], refused_due, "refused")
    box = wait_for_box(session, app)
    # Out of the way, so that the window shows on screen beside it.
    session.move(box, 500, 400)
    wait_for_state(session, window, True, "armed with the error box open")
    session.focus(box)
    session.key("Return")
    desktop.wait_until(lambda: box not in session.windows("Shut Down", pid=app.pid), 10,
                       "the error box to go")

    # The dial: a moment 20 min 40 s ahead puts the three hands apart.
    session.focus(window)
    before = session.screenshot(window)
    dial_due = arm(session, window, 20 * 60 + 40)

    def labels_follow():
        # The labels keep their last text until the first tick after Go.
        image = session.screenshot(window)
        text = image.dark_pixels(*TIME_LABEL)
        return image if text and text != before.dark_pixels(*TIME_LABEL) else None

    armed = desktop.wait_until(labels_follow, 10, "the time label to show the new moment",
                               interval=0.2)
    save(armed, screenshots, "armed.png")

    session.key("alt+a")
    problems = []

    def dial_shown():
        nonlocal problems
        image = session.screenshot(window)
        problems = dial_problems(image, dial_due - time.time())
        return image if not problems else None

    try:
        dial = desktop.wait_until(dial_shown, 10, "the dial", interval=0.2)
    except desktop.SessionError as error:
        raise Failure("the dial is not right: %s" % ("; ".join(problems) or error))
    problems = state_problems(dial, True)
    check(not problems, "with the dial: " + "; ".join(problems))
    save(dial, screenshots, "dial.png")

    calls = session.power_off_calls()
    check(len(calls) == 2, "unexpected PowerOff calls: %s" % calls)


def scenario_edit_while_armed(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    arm(session, window, 10 * 60, first=True)
    session.click(window, *HOUR_FIELD, count=2)
    # A person types a key every few tenths of a second, so ticks fall in between.
    due = int(time.time()) + LEAD
    type_moment(session, due, delay_ms=300)
    calls = wait_for_call(session, due)
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)
    check_arrival(calls[0], due, "typed while armed")


# Armed this far ahead, the five-minute warning comes at once and the last one
# eleven seconds later.
WARNING_LEAD = 71
LAST_WARNING = 60
URGENCY_NORMAL, URGENCY_CRITICAL = 1, 2


# What the notification servers people run say they can do. The program offers
# its actions only where the server lists them, which dbusmock's does not.
DESKTOP_CAPABILITIES = ["actions", "body", "body-markup"]


def offer_actions(session):
    session._notifications().AddMethod(
        "", "GetCapabilities", "", "as", "ret = %r" % DESKTOP_CAPABILITIES,
        dbus_interface=desktop.MOCK_INTERFACE)


def wait_for_notifications(session, count, timeout):
    def arrived():
        found = session.notifications()
        return found if len(found) >= count else None

    try:
        return desktop.wait_until(arrived, timeout, "%d notification(s)" % count, interval=0.02)
    except desktop.SessionError:
        raise Failure("not %d notification(s) in time: %s" % (count, session.notifications()))


def check_notification(notification, urgency, due, what):
    _, _, arguments = notification
    app_name, _, icon, summary, body, actions, hints, _ = arguments
    check(str(app_name) == "Shut Down", what + ": application name %r" % app_name)
    check(str(icon) == "shutdown-timer", what + ": icon %r" % icon)
    check(int(hints.get("urgency", -1)) == urgency, what + ": urgency %r" % hints.get("urgency"))
    # A moment on the minute is given without its seconds.
    moment = time.localtime(due)
    shown = time.strftime("%H:%M:%S" if moment.tm_sec else "%H:%M", moment)
    check(shown in summary, what + ": the summary %r does not give %s" % (summary, shown))
    check("stop" in [str(a) for a in actions[0::2]], what + ": no Stop action in %s" % actions)
    check("default" in [str(a) for a in actions[0::2]], what + ": no default action")


def scenario_warning(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = arm(session, window, WARNING_LEAD, first=True)
    armed = time.time()

    first = wait_for_notifications(session, 1, 10)[0]
    print("first warning arrived %.3f s after Go, %.3f s before the moment"
          % (first[0] - armed, due - first[0]))
    check_notification(first, URGENCY_NORMAL, due, "first warning")
    check(first[2][1] == 0, "the first warning replaces another")

    last = wait_for_notifications(session, 2, WARNING_LEAD)[1]
    offset = last[0] - (due - LAST_WARNING)
    print("last warning arrived %+.3f s from one minute before the moment" % offset)
    check_notification(last, URGENCY_CRITICAL, due, "last warning")
    check(int(last[2][1]) == first[1], "the last warning does not replace the first")
    # The tick that finds a minute or less left falls in the second after the
    # minute mark; the bus and the stand-in add a little.
    check(0 <= offset < 1.3, "the last warning came %+.3f s from the minute mark" % offset)

    session.invoke_action(last[1], "stop")
    wait_for_state(session, window, False, "idle after Stop in the notification")
    desktop.wait_until(lambda: last[1] in session.closed_notifications(), 10,
                       "the warning to be withdrawn")
    remaining = due - time.time()
    print("stopped from the notification %.1f s before the moment" % remaining)
    # Past the moment and its due second: nothing goes out.
    desktop.wait_until(lambda: session.power_off_calls() or time.time() > due + 2,
                       remaining + 10, "the moment to pass", interval=0.1)
    calls = session.power_off_calls()
    check(not calls, "PowerOff after Stop in the notification: %s" % calls)
    check(len(session.notifications()) == 2, "more warnings after Stop")
    check(not session.windows("Shut Down", pid=app.pid),
          "a warning window besides the notifications")


# Another program the person types in: xev, which reports each key it gets.
XEV_KEY = re.compile(r'^KeyPress event.*?XLookupString gives 1 bytes: \([0-9a-f]+\) "(.)"',
                     re.MULTILINE | re.DOTALL)
TYPED_BEFORE = "before "
TYPED_DURING = "while the warning comes "


def warning_window_of(session, app):
    """The program's warning window: its window titled "Shut Down"."""
    found = session.windows("Shut Down", pid=app.pid)
    return found[0] if len(found) == 1 else None


def scenario_warning_window(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = arm(session, window, WARNING_LEAD, first=True)
    pressed = time.time()
    try:
        warning = desktop.wait_until(lambda: warning_window_of(session, app), 10,
                                     "the warning window after Go", interval=0.02)
    except desktop.SessionError:
        raise Failure("no warning window without a notification server")
    print("the warning window showed %.2f s after Go, %.1f s before the moment"
          % (time.time() - pressed, due - time.time()))

    # The person turns to another program and writes on while the last warning comes.
    # Line-buffered, so that each key shows in its output at once.
    other = session.start("typing", ["stdbuf", "-oL", "xev", "-name", "Typing", "-geometry", "300x60+420+20",
                                     "-event", "keyboard"], env=session.environment())
    editor = session.wait_for_window("Typing", process=other)
    session.focus(editor)
    session.type(TYPED_BEFORE, 60)
    first = session.screenshot(warning)
    while time.time() < due - LAST_WARNING + 1.5:
        session.type(TYPED_DURING[:4], 60)
    session.type(TYPED_DURING[4:], 60)
    check(warning_window_of(session, app) == warning, "the last warning did not replace the first")
    last = session.screenshot(warning)
    check(last.ppm != first.ppm, "the warning did not change at a minute before the moment")
    focused = session.xdotool("getwindowfocus").stdout.strip()
    check(focused == str(editor), "the keyboard left the other program (%s has it)" % focused)

    def typed():
        return "".join(XEV_KEY.findall(session.output_of(other)))

    expected = TYPED_BEFORE + TYPED_DURING[:4]
    desktop.wait_until(lambda: typed().endswith(TYPED_DURING[4:]), 10, "the last keys to land")
    text = typed()
    check(text.startswith(expected) and text.endswith(TYPED_DURING[4:]),
          "not every key landed in the other program: %r" % text)
    print("the other program kept the keyboard: all %d keys typed there landed" % len(text))
    save(last, screenshots, "warning-window.png")

    # Stop in the warning, with the mouse.
    width, height = last.width, last.height
    session.click(warning, width - 48, height - 22)
    wait_for_state(session, window, False, "idle after Stop in the warning window")
    session.wait_for_no_window("Shut Down", pid=app.pid)
    remaining = due - time.time()
    print("stopped from the warning window %.1f s before the moment" % remaining)
    desktop.wait_until(lambda: session.power_off_calls() or time.time() > due + 2,
                       remaining + 10, "the moment to pass", interval=0.1)
    calls = session.power_off_calls()
    check(not calls, "PowerOff after Stop in the warning window: %s" % calls)


# qt6ct's dark scheme, as a user would pick it in qt6ct's settings.
QT6CT_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so"
DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"
# A spot of the client area that nothing ever covers: the window's own colour.
BACKGROUND_SPOT = (110, 145)
LDATE_BOX = (20, 120, 77, 133)
TEXT_CONTRAST = 4.5
DIAL_CONTRAST = 3.0


def dark_scheme(session):
    """A qt6ct configuration with the dark scheme, in the session's own config home."""
    directory = os.path.join(session.home, ".config", "qt6ct")
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, "qt6ct.conf"), "w") as config:
        config.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n"
                     % DARK_SCHEME)
    return {"QT_QPA_PLATFORMTHEME": "qt6ct"}


def scaled(box, factor):
    """The device pixels of a box given in logical pixels: [x0, x1) x [y0, y1)."""
    return tuple(int(math.floor(v * factor)) for v in box)


def face_blocks(factor):
    """The device pixels of each face pixel at the scale: floor(x * s) to floor((x + 1) * s) - 1."""
    return [[(px, py)
             for py in range(int(math.floor(y * factor)), int(math.floor((y + 1) * factor)))
             for px in range(int(math.floor(x * factor)), int(math.floor((x + 1) * factor)))]
            for x, y in sorted(face_pixels())]


def face_drawn(image, background, factor=1.0):
    """How many face pixels stand out from the background in all their device pixels."""
    return sum(all(image.contrast(x, y, background) >= DIAL_CONTRAST for x, y in block)
               for block in face_blocks(factor))


def wait_for_image(session, window, shows, what):
    """The first screenshot of the window for which shows(image) is true."""
    def shown():
        image = session.screenshot(window)
        return image if shows(image) else None

    return desktop.wait_until(shown, 10, what, interval=0.2)


def scenario_dark(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    icon_name = session.property_of(window, "_NET_WM_ICON_NAME")
    check('"Shut Down"' in icon_name, "the task bar text is not the title: " + icon_name)
    check('"Shut down"' in session.property_of(window, "_NET_WM_NAME"),
          "the caption changed")

    idle = session.screenshot(window)
    background = idle.pixel(*BACKGROUND_SPOT)
    check(idle.luminance(*BACKGROUND_SPOT) < 80,
          "the window is not dark on the dark scheme: %s" % (background,))

    due = int(time.time()) + 20 * 60 + 40
    type_moment(session, due)
    session.key("alt+g")
    armed = wait_for_image(session, window,
                           lambda image: image.ink_pixels(*TIME_LABEL, background),
                           "the time label after Go")
    figures = {}
    for name, box in (("title", TITLE_BOX), ("months/days/years", LDATE_BOX),
                      ("time", TIME_LABEL)):
        figures[name] = armed.best_contrast(*box, background)
        check(figures[name] >= TEXT_CONTRAST,
              "the %s label reads at %.1f:1 on the dark scheme" % (name, figures[name]))

    session.key("alt+a")
    face = len(face_pixels())
    dial = wait_for_image(session, window,
                          lambda image: face_drawn(image, background) >= face - 6
                          and hand_drawn_on(image, background),
                          "the dial in the scheme's text colour")
    figures["dial"] = min(dial.contrast(x, y, background) for x, y in face_pixels()
                          if dial.contrast(x, y, background) > 1.5)
    check(figures["dial"] >= DIAL_CONTRAST, "the dial shows at %.1f:1" % figures["dial"])
    print("contrast on the dark scheme: " + ", ".join(
        "%s %.1f:1" % item for item in figures.items()))
    save(dial, screenshots, "dark.png")

    # Shrunk over the dial and grown back, the window shows the whole face.
    width, height = dial.width, dial.height
    for size in ((width, 150), (width, height)):
        result = session.xdotool("windowsize", "--sync", str(window), *map(str, size))
        check(result.returncode == 0, "xdotool windowsize failed: " + result.stderr)
    # An erased hand may take a face pixel or two with it until the next repaint.
    desktop.wait_until(
        lambda: face_drawn(session.screenshot(window), background) >= face - 6, 5,
        "the face after shrinking and growing the window")


def hand_drawn_on(image, background):
    """Some line of the scheme's text colour inside the face: the hands."""
    cx, cy = DIAL_CENTRE
    return len(image.ink_pixels(cx - 10, cy - 10, cx + 11, cy + 11, background)) >= 10


def scenario_scale(session, app, screenshots, factor):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = int(time.time()) + 20 * 60 + 40
    type_moment(session, due)
    session.key("alt+g")
    spot = scaled(BACKGROUND_SPOT, factor)
    title = scaled(TITLE_BOX, factor)
    wait_for_image(session, window,
                   lambda image: len(image.ink_pixels(*title, image.pixel(*spot))) >= 30,
                   "the title label after Go")
    session.key("alt+a")
    face = len(face_pixels())
    image = wait_for_image(session, window,
                           lambda image: face_drawn(image, image.pixel(*spot), factor) >= face - 6,
                           "the face at its place at scale %s" % factor)
    background = image.pixel(*spot)
    # Between the months/days/years label and Analog nothing but the dial is drawn,
    # and the dial only in its own device pixels.
    dial_box = scaled((35, 135, 66, 166), factor)
    band = scaled((0, 134, 126, 176), factor)
    ink = image.ink_pixels(*band, background)
    stray = [(x, y) for x, y in ink
             if not (dial_box[0] <= x < dial_box[2] and dial_box[1] <= y < dial_box[3])]
    check(not stray, "at scale %s the dial reaches outside %s: %s" % (factor, dial_box, stray[:5]))
    xs = [x for x, _ in ink]
    ys = [y for _, y in ink]
    print("scale %s: dial drawn in device pixels x %d..%d, y %d..%d (its box %s)"
          % (factor, min(xs), max(xs), min(ys), max(ys), dial_box))


def scenario_two_starts(session, app, screenshots):
    program = app.args
    env = session.environment()
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    # Another program's window lies over it when the user starts the timer again.
    other = session.start("xmessage", ["xmessage", "-name", "other", "another program"],
                          env=env)
    other_window = session.wait_for_window("other", process=other)
    session.move(other_window, 150, 90)
    session.xdotool("windowraise", str(other_window))

    def on_top():
        order = session.stacking()
        return window in order and other_window in order and \
            order.index(window) < order.index(other_window)

    desktop.wait_until(lambda: not on_top(), 10, "the other program's window on top")

    second = session.start("second start", program, env=env)
    try:
        code = second.wait(desktop.START_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the second start is still running")
    check(code == 0, "the second start exited with %d: %s" % (code, session.output_of(second)))
    check(session.windows("Shut down") == [window],
          "not the one window: %s" % session.windows("Shut down"))
    # Without a window manager the X server ignores Qt's request for the focus
    # (its time stamp is older than the last focus change); the stacking shows.
    desktop.wait_until(on_top, 10, "the running window to come to the front")

    # A crashed instance leaves its lock and socket behind; they block nothing.
    app.kill()
    app.wait(desktop.COMMAND_TIMEOUT)
    session.wait_for_no_window("Shut down", pid=app.pid)
    third = session.start("third start", program, env=env)
    session.wait_for_window("Shut down", pid=third.pid, process=third)
    fourth = session.start("fourth start", program, env=env)
    check(fourth.wait(desktop.START_TIMEOUT) == 0, "the fourth start did not give way")
    check(len(session.windows("Shut down")) == 1, "more than one window after a restart")

    # A window that cannot answer does not keep the user from having one.
    os.kill(third.pid, signal.SIGSTOP)
    try:
        fifth = session.start("fifth start", program, env=env)

        def second_window():
            check(fifth.poll() is None, "the fifth start exited with %s and opened no window: %s"
                  % (fifth.returncode, session.output_of(fifth)))
            # Counted: a search by process also finds the windows of others.
            return len(session.windows("Shut down")) == 2

        desktop.wait_until(second_window, desktop.START_TIMEOUT, "a window of the fifth start")
        check("does not answer" in session.output_of(fifth),
              "the fifth start did not say why it opened a window: "
              + session.output_of(fifth))
    finally:
        os.kill(third.pid, signal.SIGCONT)
    session.stop(fifth)
    return third


# How people write a time and a date in each locale the typing is tried in, as
# strftime patterns (with glibc's "-" for no leading zero).
WRITTEN = {
    "C.UTF-8": ("%H:%M:%S", "%-d %b %Y"),
    "fi_FI.UTF-8": ("%-H.%M.%S", "%-d.%-m.%Y"),
    "en_US.UTF-8": ("%-I:%M:%S %p", "%-m/%-d/%Y"),
}


def locale_path(session, name):
    """A LOCPATH holding the glibc locale name, made in the session when the
    machine lacks it; None when the machine has it."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if name.lower().replace("utf-8", "utf8") in (n.lower() for n in have):
        return None
    language, charset = name.split(".")
    directory = os.path.join(session.dir, "locales")
    os.makedirs(directory, exist_ok=True)
    made = subprocess.run(["localedef", "-i", language, "-f", charset.upper(),
                           os.path.join(directory, name)], capture_output=True, text=True)
    # localedef warns about some sources but still writes the locale.
    check(os.path.isdir(os.path.join(directory, name)),
          "could not make the locale %s: %s" % (name, made.stderr))
    return directory


def scenario_typed(session, app, screenshots, name):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    time_pattern, date_pattern = WRITTEN[name]

    # A date typed with its separators sets the date and never presses Go.
    session.click(window, *DATE_FIRST_FIELD, count=2)
    session.type(time.strftime(date_pattern, time.localtime()), 60)
    wait_for_state(session, window, False, "idle after typing the date")

    session.click(window, *HOUR_FIELD, count=2)
    due = int(time.time()) + LEAD
    session.type(time.strftime(time_pattern, time.localtime(due)), 60)
    wait_for_state(session, window, False, "idle after typing the time")
    session.key("alt+g")
    wait_for_state(session, window, True, "armed after Go")
    calls = wait_for_call(session, due)
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)
    check_arrival(calls[0], due, "typed in " + name)


def main():
    # CTest ends a test that runs too long with SIGTERM: clean up as on failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    arguments = sys.argv[1:]
    chosen = scenario
    locale = None
    prepare = None
    if arguments and arguments[0] == "--edit-while-armed":
        chosen = scenario_edit_while_armed
        arguments = arguments[1:]
    elif arguments and arguments[0] == "--warning":
        chosen = scenario_warning
        arguments = arguments[1:]
    elif arguments and arguments[0] == "--warning-window":
        chosen = scenario_warning_window
        arguments = arguments[1:]
    elif len(arguments) > 1 and arguments[0] == "--typed" and arguments[1] in WRITTEN:
        chosen = scenario_typed
        locale = arguments[1]
        arguments = arguments[2:]
    elif arguments and arguments[0] == "--dark":
        chosen = scenario_dark
        prepare = dark_scheme
        arguments = arguments[1:]
    elif len(arguments) > 1 and arguments[0] == "--scale":
        factor = arguments[1]
        chosen = functools.partial(scenario_scale, factor=float(factor))
        prepare = lambda session: {"QT_SCALE_FACTOR": factor}  # noqa: E731
        arguments = arguments[2:]
    elif arguments and arguments[0] == "--two-starts":
        chosen = scenario_two_starts
        arguments = arguments[1:]
    if len(arguments) != 1:
        sys.exit(__doc__)
    missing = desktop.missing_tools()
    if chosen is scenario_dark and not os.path.exists(QT6CT_PLUGIN):
        missing.append("qt6ct")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    try:
        run(chosen, os.path.abspath(arguments[0]), os.environ.get("SHUTDOWN_E2E_SCREENSHOTS"),
            locale, prepare)
    except (Failure, desktop.SessionError) as error:
        print("FAILED: %s" % error)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
