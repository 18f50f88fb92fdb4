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

With --typed-over LOCALE instead: in that locale, selects the whole of each
picker with Ctrl+A and types over it: tomorrow's date in ISO 8601 and a time
to the minute; Go arms that moment with seconds 00 (--status says so); while
armed, a time to the second typed the same way and Enter move the moment to
it, and 30 February is refused with the moment and the window left armed.

With --dark instead: on a dark colour scheme (qt6ct's "darker"), checks that the
texts and the dial stand out from the window, that the task bar gets the
application title, and that shrinking the window over the dial and growing it
back leaves the face whole.

With --scale FACTOR instead: at that screen scale (QT_SCALE_FACTOR), checks that
every pixel of the dial's face lands on its own share of the device pixels and
nothing of the dial anywhere else.

With --two-starts instead: a second start, from a launcher that hands it a
startup ID, brings the running window to the front and exits with 0; the
window takes the launch's ID (_NET_STARTUP_ID) and ends the launch (the
startup notification's remove message); after the first instance is killed, the next start
opens its window again; while the running window is frozen, --stop, --in and
--status exit with 4 and open nothing, a later start without options opens a
window of its own, and once the first resumes it is still armed as before.

With --silent-buses instead: with both buses at a socket that takes connections
and never answers, the window still comes at once, arms and stops.

With --language LOCALE instead: in that locale, with the stand-in notification
server, checks that the window speaks the locale's language with no text cut
off its control (idle, armed and with Analog shown), that the warning a
minute before the moment says so in that language, and that a mistake on the
command line is told in it while --status keeps its English line.

With --command-line instead: a script arms the running window with --in 2m
(the window shows it and counts down, --status reports it, also from a start
that sees the display as :N.0, only a Wayland display or none), a bad --at
leaves it untouched and exits 2, --stop disarms it; with no window running
--status and --stop exit 3, and --at opens a window armed, whose moment gets
exactly one PowerOff.

With --later instead: with Debian's xfce4-notifyd, a real notification server,
on the session bus and the display, arms a moment a little over a minute
ahead, clicks "10 more minutes" on the notification a minute before it, checks
that the pickers moved ten minutes and that the old moment passes with no
PowerOff, that the warnings come again five minutes and one minute before the
new moment, and that the new moment gets exactly one PowerOff.

With --panel instead: with a stand-in tray watcher (org.kde.StatusNotifierWatcher)
on the session bus, finds the program's tray icon registered there and its
tooltip idle, arms a moment half a minute ahead, and reads the launcher-entry
Update signals with dbus-monitor: the progress rises with the time gone, no
more than once a second after Go; the tooltip names the moment and what is
left; Stop hides the progress and nothing more comes while idle.

With --signal NAME instead (TERM, INT or HUP): with a stand-in notification
server, arms a moment a little over a minute ahead, waits for the first
warning and the launcher entry's progress, and sends the window the signal:
it ends as a close ends it, the warning withdrawn and the progress hidden.

With --late-tray instead: the stand-in tray watcher comes only after the
window is up; the program's tray icon registers with it then, and again with
a watcher that replaces it (a panel that restarts).

With --when-exits instead: a script arms the running window to wait for a
child process of the test's own (--when-exits PID); --status says what it
waits for; once the child is ended, --status gives the moment a minute after
that end, which gets exactly one PowerOff.

With --warning, --warning-window, --later and --when-exits the program's wall
clock is moved on in whole seconds (libfaketime) over the minutes in which it
only counts, so that each thing to see comes seconds after a skip.

With SHUTDOWN_E2E_SCREENSHOTS=dir, saves armed.png and dial.png there, dark.png
with --dark and armed-LANGUAGE.png with --language.
"""

import fcntl
import functools
import math
import os
import re
import signal
import socket
import subprocess
import sys
import termios
import threading
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
import desktop  # noqa: E402
from desktop import LIBFAKETIME, Failure, ProgramClock, check  # noqa: E402

# With both buses silent the window still comes at once: it once waited 120 s.
# Generous for a loaded machine; the figure is printed.
SILENT_BUS_WINDOW = 5

# Zones whose local time is checked in turn: the first that is not close to
# midnight is used, so that every moment armed here lies on today's date.
TIMEZONES = ("Europe/Berlin", "Asia/Tokyo")
MIDNIGHT_MARGIN = 40 * 60

# How far ahead the test arms; typing the time and pressing Go take well under it.
LEAD = 6
# A typed HH:MM:SS is the moment to the second, and the tick that asks comes
# just after it; the bus and the stand-in add a little.
EARLIEST = 0.0
LATEST = 0.5
REQUEST_TIMEOUT = LATEST + 5

# Client coordinates of the window's layout.
HOUR_FIELD = (8, 206)  # the hour of the shutdown-time picker
TIME_PICKER_TEXT = (2, 198, 100, 215)  # what the shutdown-time picker shows
DATE_FIRST_FIELD = (8, 230)  # the first field of the shutdown-date picker
GO_TEXT = (30, 3, 96, 14)
STOP_TEXT = (30, 19, 96, 30)
TITLE_BOX = (9, 80, 96, 119)
# The title's first line, above the action's label, which shows only while idle.
TITLE_FIRST_LINE = (9, 80, 96, 96)
TIME_LABEL = (20, 152, 85, 165)
DIAL_CENTRE = (50, 150)
DIAL_RADIUS = 15

# Text drawn in an enabled control is near black; greyed text is light.
ENABLED_TEXT_BELOW = 90
DISABLED_TEXT_ABOVE = 110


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
    if not armed and image.dark_pixels(*TITLE_FIRST_LINE):
        problems.append("the title label is shown")
    return problems


def wait_for_state(session, window, armed, what, timeout=10):
    """A screenshot that shows the window armed (or idle). A click by accelerator
    lands a moment after its key, and a part just uncovered is repainted first."""
    problems = []

    def reached():
        nonlocal problems
        image = session.screenshot(window)
        problems = state_problems(image, armed)
        return image if not problems else None

    try:
        return desktop.wait_until(reached, timeout, what, interval=0.1)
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
    zone = desktop.pick_timezone(TIMEZONES, MIDNIGHT_MARGIN)
    with desktop.Session(timezone=zone) as session:
        session.start_display()
        session.start_bus()
        session.start_login_manager()
        if scenario is scenario_panel:
            session.start_status_notifier_watcher()
            session.start_bus_monitor(LAUNCHER_RULE)
        if isinstance(scenario, functools.partial) and scenario.func is scenario_signal:
            session.start_bus_monitor(LAUNCHER_RULE)
        if scenario in (scenario_warning, scenario_language) or (
                isinstance(scenario, functools.partial) and scenario.func is scenario_signal):
            session.start_notification_server()
            offer_actions(session)
        env = session.environment()
        if scenario is scenario_later:
            session.start_bus_monitor()
            session.start_desktop_notification_server()
        if scenario in CLOCKED:
            clock = ProgramClock(session)
            env = clock.environment(session)
            scenario = functools.partial(scenario, clock=clock)
        if prepare:
            env.update(prepare(session))
        if locale:
            env.update(LANG=locale, LC_ALL=locale)
            # Else it would come before LC_ALL for the program's language.
            env.pop("LANGUAGE", None)
            path = locale_path(session, locale)
            if path:
                env["LOCPATH"] = path
            os.environ["LC_ALL"] = locale  # for strftime's names and AM/PM
            if path:
                os.environ["LOCPATH"] = path
            import locale as pylocale
            pylocale.setlocale(pylocale.LC_ALL, "")
            scenario = functools.partial(scenario, name=locale)
        session.started_at = time.monotonic()
        app = session.start("shutdown-timer", [program], env=env)
        # A scenario that replaces the program returns the one now running.
        desktop.play_on(session, app, lambda: scenario(session, app, screenshots))


def scenario(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    # The picker's hour field has the focus when the window first becomes active.
    session.focus(window)
    check("32 x 32" in session.property_of(window, "_NET_WM_ICON"),
          "the window carries no 32 x 32 icon")

    # A refused request: an error box, and the window stays armed.
    session.refuse_power_off("Interactive authentication required.")
    refused_due = arm(session, window, LEAD, first=True)
    calls = wait_for_call(session, refused_due)
    check(len(calls) == 1, "PowerOff before the moment was due: %s" % calls)
    check_arrival(calls[0], refused_due, "refused")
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
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)

    # An accepted request, once, in its second; from then on Stop is too late.
    session.set_power_off("pass")
    due = arm(session, window, LEAD)
    calls = wait_for_call(session, due)
    check(len(calls) == 2, "not one PowerOff for each moment: %s" % calls)
    check_arrival(calls[1], due, "accepted")
    session.key("alt+s")
    box = wait_for_box(session, app)
    wait_for_state(session, window, True, "still armed after a Stop that came too late")
    session.focus(box)
    session.key("Return")
    desktop.wait_until(lambda: box not in session.windows("Shut Down", pid=app.pid), 10,
                       "the too-late box to go")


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
# For the warning window, whose change a screenshot shows: its first warning
# says two minutes are left and its last one says one. (The words are never
# rounded up: armed 71 s ahead, both would read "1 minute".)
WINDOW_WARNING_LEAD = 126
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


def scenario_warning(session, app, screenshots, clock):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = arm(session, window, WARNING_LEAD, first=True)
    armed = time.time()

    first = wait_for_notifications(session, 1, 10)[0]
    print("first warning arrived %.3f s after Go, %.3f s before the moment"
          % (first[0] - armed, due - first[0]))
    check_notification(first, URGENCY_NORMAL, due, "first warning")
    check(first[2][1] == 0, "the first warning replaces another")

    clock.skip_to(due - LAST_WARNING)
    last = wait_for_notifications(session, 2, due - LAST_WARNING - clock.now() + 10)[1]
    offset = last[0] - clock.real(due - LAST_WARNING)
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
    print("stopped from the notification %.1f s before the moment" % (due - clock.now()))
    # Past the moment and its due second: nothing goes out.
    clock.skip_to(due)
    desktop.wait_until(lambda: session.power_off_calls() or clock.now() > due + 2,
                       due - clock.now() + 10, "the moment to pass", interval=0.1)
    calls = session.power_off_calls()
    check(not calls, "PowerOff after Stop in the notification: %s" % calls)
    check(len(session.notifications()) == 2, "more warnings after Stop")
    check(not session.windows("Shut Down", pid=app.pid),
          "a warning window besides the notifications")


LAUNCHER_RULE = "type='signal',interface='com.canonical.Unity.LauncherEntry'"
PANEL_LEAD = 30


def launcher_updates(session):
    """[(time, progress or None where hidden)] of every launcher-entry Update
    for the program's desktop entry, oldest first."""
    updates = []
    for at, lines in session.monitored("Update"):
        check(lines and lines[0] == 'string "application://shutdown-timer.desktop"',
              "an Update for another entry: %s" % lines[:1])
        text = " ".join(lines)
        visible = re.search(r'string "progress-visible"\s+variant\s+boolean (\w+)', text)
        progress = re.search(r'string "progress"\s+variant\s+double ([0-9.e-]+)', text)
        check(visible, "an Update without progress-visible: %s" % text)
        shown = visible.group(1) == "true"
        check(not shown or progress, "a visible progress without its value: %s" % text)
        updates.append((at, float(progress.group(1)) if shown else None))
    return updates


def scenario_panel(session, app, screenshots):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    items = desktop.wait_until(session.tray_items, 10, "the tray icon to register")
    check(len(items) == 1, "tray items: %s" % items)
    idle = session.tray_tooltip(items[0])
    check(idle == "Shut Down — Not armed", "the idle tooltip reads %r" % idle)
    title = session.tray_title(items[0])
    check(title == "Shut Down", "the tray item's title reads %r" % title)

    session.focus(window)
    due = arm(session, window, PANEL_LEAD, first=True)
    armed = time.time()
    desktop.wait_until(lambda: len(launcher_updates(session)) >= 4, 10,
                       "the progress to move three times", interval=0.1)
    updates = launcher_updates(session)
    print("progress: " + ", ".join("%.3f at %+.2f s" % (value, at - armed)
                                   for at, value in updates))
    values = [value for _, value in updates]
    check(None not in values, "progress hidden while armed: %s" % values)
    check(values == sorted(values) and len(set(values)) == len(values),
          "the progress does not rise: %s" % values)
    for at, value in updates[1:]:
        expected = 1 - (due - at) / (due - armed)
        check(abs(value - expected) < 0.05,
              "progress %.3f at %.2f s before the moment, expected about %.3f"
              % (value, due - at, expected))
    # One at Go, then one a tick at most.
    times = [at for at, _ in updates[1:]]
    check(all(b - a > 0.5 for a, b in zip(times, times[1:])),
          "more than one Update a second: %s" % times)

    armed_tip = session.tray_tooltip(items[0])
    check(re.fullmatch(r"Shutdown at \S+ — 0:00:[0-5][0-9] left", armed_tip),
          "the armed tooltip reads %r" % armed_tip)

    session.key("alt+s")
    wait_for_state(session, window, False, "idle after Stop")
    desktop.wait_until(lambda: launcher_updates(session)[-1][1] is None, 10,
                       "the progress to be hidden", interval=0.1)
    hidden = len(launcher_updates(session))
    desktop.wait_until(lambda: session.tray_tooltip(items[0]) == idle, 10,
                       "the idle tooltip again", interval=0.1)
    time.sleep(2.5)
    check(len(launcher_updates(session)) == hidden, "Updates while idle")


# What a scenario returns when it has ended the program on purpose.
ENDED = desktop.ENDED


def scenario_signal(session, app, screenshots, name):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    arm(session, window, WARNING_LEAD, first=True)
    warning = wait_for_notifications(session, 1, 10)[0]
    desktop.wait_until(lambda: launcher_updates(session) and launcher_updates(session)[-1][1]
                       is not None, 10, "the progress to show", interval=0.1)

    app.send_signal(getattr(signal, "SIG" + name))
    try:
        status = app.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end at SIG%s" % name)
    print("SIG%s: the program ended with status %d" % (name, status))
    check(status == 0, "the program ended with status %d at SIG%s" % (status, name))
    check(warning[1] in session.closed_notifications(),
          "the warning stayed after SIG%s" % name)
    check(launcher_updates(session)[-1][1] is None,
          "the progress stayed after SIG%s: %s" % (name, launcher_updates(session)[-1:]))
    return ENDED


def scenario_late_tray(session, app, screenshots):
    session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.start_status_notifier_watcher()
    items = desktop.wait_until(session.tray_items, 10, "the tray icon to register late")
    check(len(items) == 1, "tray items: %s" % items)
    check(session.tray_tooltip(items[0]) == "Shut Down — Not armed",
          "the tooltip reads %r" % session.tray_tooltip(items[0]))
    check(session.tray_title(items[0]) == "Shut Down",
          "the tray item's title reads %r" % session.tray_title(items[0]))

    # The panel restarts: a new watcher hears of the icon again.
    session.stop_status_notifier_watcher()
    session.start_status_notifier_watcher()
    again = desktop.wait_until(session.tray_items, 10, "the tray icon to register again")
    check(again == items, "tray items after the restart: %s, before %s" % (again, items))


# Another program the person types in: xev, which reports each key it gets.
XEV_KEY = re.compile(r'^KeyPress event.*?XLookupString gives 1 bytes: \([0-9a-f]+\) "(.)"',
                     re.MULTILINE | re.DOTALL)
TYPED_BEFORE = "before "
TYPED_DURING = "while the warning comes "


def warning_window_of(session, app):
    """The program's warning window: its window titled "Shut Down"."""
    found = session.windows("Shut Down", pid=app.pid)
    return found[0] if len(found) == 1 else None


def scenario_warning_window(session, app, screenshots, clock):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = arm(session, window, WINDOW_WARNING_LEAD, first=True)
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
    clock.skip_to(due - LAST_WARNING)
    while clock.now() < due - LAST_WARNING + 1.5:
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
    print("stopped from the warning window %.1f s before the moment" % (due - clock.now()))
    clock.skip_to(due)
    desktop.wait_until(lambda: session.power_off_calls() or clock.now() > due + 2,
                       due - clock.now() + 10, "the moment to pass", interval=0.1)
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


# A launcher's startup ID: the launch's time follows _TIME.
STARTUP_ID = "e2e-launcher-1_TIME4242"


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

    # Started from a launcher, which hands it its startup ID and waits for the
    # launch to end; the startup messages go to the root window.
    spy = session.start("startup messages", ["stdbuf", "-oL", "xev", "-root", "-event", "property"],
                        env=env)

    def listening():
        # A property of the root's own, changed until xev reports it.
        subprocess.run(["xprop", "-root", "-f", "_E2E_PROBE", "8s", "-set", "_E2E_PROBE", "1"],
                       env=env, timeout=desktop.COMMAND_TIMEOUT)
        return "PropertyNotify" in session.output_of(spy) or spy.poll() is not None

    desktop.wait_until(listening, 10, "xev to listen", interval=0.2)
    second = session.start("second start", program, env=dict(env, DESKTOP_STARTUP_ID=STARTUP_ID))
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
    # The running window took the launch for its own, and ended it.
    check('= "%s"' % STARTUP_ID in session.property_of(window, "_NET_STARTUP_ID"),
          "the running window's _NET_STARTUP_ID: %r"
          % session.property_of(window, "_NET_STARTUP_ID"))

    def launch_ended():
        return re.findall(r"ClientMessage event.*window 0x%x,\s+message_type \w+ \((\w+)\)"
                          % window, session.output_of(spy))

    ended = desktop.wait_until(launch_ended, 10, "the launch's remove message")
    check(ended[:2] == ["_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO"],
          "the remove message went out as %s" % ended)
    session.stop(spy)

    # A crashed instance leaves its lock and socket behind; they block nothing.
    app.kill()
    app.wait(desktop.COMMAND_TIMEOUT)
    session.wait_for_no_window("Shut down", pid=app.pid)
    third = session.start("third start", program, env=env)
    session.wait_for_window("Shut down", pid=third.pid, process=third)
    fourth = session.start("fourth start", program, env=env)
    check(fourth.wait(desktop.START_TIMEOUT) == 0, "the fourth start did not give way")
    check(len(session.windows("Shut down")) == 1, "more than one window after a restart")

    # A window that cannot answer is never joined by a second armed one, and
    # what it was sent meanwhile is not carried out once it resumes.
    executable = program[0]
    code, output, error = command(session, executable, "--in", "5m")
    check(code == 0, "--in 5m exited with %d: %r" % (code, error))
    due, _ = armed_line(output, "--in 5m")
    os.kill(third.pid, signal.SIGSTOP)
    try:
        for arguments in (["--stop"], ["--in", "1m"], ["--status"]):
            code, output, error = command(session, executable, *arguments)
            what = "%s to a stopped window" % " ".join(arguments)
            print("%s: exit %d, %s" % (what, code, error.strip()))
            check((code, output) == (4, "") and "does not answer" in error,
                  "%s: %d %r %r" % (what, code, output, error))
        check(len(session.windows("Shut down")) == 1, "a command opened a second window")
        # Nor is it joined by one that is not armed, which could be armed then:
        # a start without options, or with --show, says why and opens none.
        for arguments in ([], ["--show"]):
            what = "a start %sbeside a stopped window" % "".join(a + " " for a in arguments)
            try:
                code, output, error = command(session, executable, *arguments)
            except subprocess.TimeoutExpired:
                raise Failure("%s went on, as a window of its own" % what)
            print("%s: exit %d, %s" % (what, code, error.strip()))
            check((code, output) == (4, "") and "does not answer" in error,
                  "%s: %d %r %r" % (what, code, output, error))
        check(len(session.windows("Shut down")) == 1, "a start opened a second window")
    finally:
        os.kill(third.pid, signal.SIGCONT)
    check(status_of(session, executable) == due,
          "the stopped window carried out what it was sent after it resumed")
    check(not session.power_off_calls(), "PowerOff: %s" % session.power_off_calls())
    return third


def command(session, program, *arguments, env=None):
    """A start of the program with arguments, as a script makes it:
    (exit status, standard output, standard error)."""
    result = subprocess.run([program, *arguments], env=env or session.environment(),
                            capture_output=True, text=True, timeout=desktop.START_TIMEOUT)
    return result.returncode, result.stdout, result.stderr


ARMED_LINE = re.compile(r"armed: shuts down at (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d), "
                        r"in (?:(\d+)d )?(\d+):(\d\d):(\d\d)\n")


def armed_line(output, what):
    """The moment (seconds since the epoch) and the seconds left that an armed line gives."""
    match = ARMED_LINE.fullmatch(output)
    check(match, "%s: not the armed line: %r" % (what, output))
    moment = time.mktime(time.strptime(match.group(1), "%Y-%m-%d %H:%M:%S"))
    days, hours, minutes, seconds = (int(match.group(i) or 0) for i in (2, 3, 4, 5))
    return moment, ((days * 24 + hours) * 60 + minutes) * 60 + seconds


def status_of(session, program, clock=None):
    """--status, checked to say the window is armed: its moment and what is left,
    and the clock before and after asking (the program's, when it has its own)."""
    now = clock.now if clock else time.time
    before = now()
    code, output, error = command(session, program, "--status",
                                  env=clock.environment(session) if clock else None)
    after = now()
    check(code == 0, "--status exited with %d: %r %r" % (code, output, error))
    moment, left = armed_line(output, "--status")
    # The time left is cut to the second.
    check(moment - after - 1 <= left <= moment - before,
          "--status gives %d s left for %s" % (left, output.strip()))
    return moment


def box_pixels(image, box):
    x0, y0, x1, y1 = box
    return [image.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def read_terminal(terminal):
    """All that was written to a terminal whose other end has been closed."""
    printed = b""
    while True:
        try:
            chunk = os.read(terminal, 4096)
        except OSError:  # EIO: nothing holds the other end any more
            break
        if not chunk:
            break
        printed += chunk
    return printed.decode(errors="replace").replace("\r\n", "\n")


def start_from_terminal(session, program, can_power_off="yes"):
    """--in typed in a terminal with no window running: the prompt comes back
    once the state line is printed (with the reason where the system has said
    it will refuse), and the window, in a session of its own, outlives the
    terminal."""
    session.set_can_power_off(can_power_off)
    terminal, far_end = os.openpty()

    def own_terminal():  # as a shell's job: the terminal is the session's
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    started = subprocess.Popen([program, "--in", "45m"], env=session.environment(),
                               stdin=far_end, stdout=far_end, stderr=far_end,
                               preexec_fn=own_terminal)
    os.close(far_end)
    window_pid = None
    what = "--in 45m from a terminal where CanPowerOff says %s" % can_power_off
    try:
        try:
            code = started.wait(desktop.START_TIMEOUT)
        except subprocess.TimeoutExpired:
            started.kill()
            raise Failure("%s: still holds it after %d s" % (what, desktop.START_TIMEOUT))
        printed = read_terminal(terminal)
        print("%s: exit %d, %r" % (what, code, printed))
        armed, _, reason = printed.partition("\n")
        if can_power_off == "yes":
            check(code == 0 and not reason, "%s: %d %r" % (what, code, printed))
        else:
            check(code == 5 and "may not power the computer off" in reason,
                  "%s: %d %r" % (what, code, printed))
        check(ARMED_LINE.fullmatch(armed + "\n"), "%s: %r" % (what, printed))
        window = session.wait_for_window("Shut down")
        window_pid = int(session.xdotool("getwindowpid", str(window)).stdout)
        check(os.getsid(window_pid) == window_pid, "the window is not in a session of its own")
        # The terminal is closed.
        os.close(terminal)
        terminal = None
        time.sleep(1)
        check(session.windows("Shut down") == [window], "closing the terminal closed the window")
        code, output, _ = command(session, program, "--status")
        check(code == 0 and ARMED_LINE.fullmatch(output),
              "--status after the terminal closed: %d %r" % (code, output))
    finally:
        session.set_can_power_off("yes")
        if terminal is not None:
            os.close(terminal)
        if window_pid:
            os.kill(window_pid, signal.SIGTERM)
            session.wait_for_no_window("Shut down")


def scenario_command_line(session, app, screenshots):
    program = app.args[0]
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    idle = session.screenshot(window)

    # A script arms the running window two minutes ahead, to the second.
    asked = time.time()
    code, output, error = command(session, program, "--in", "2m")
    answered = time.time()
    check(code == 0, "--in 2m exited with %d: %r" % (code, error))
    print("--in 2m: %s, in %.0f ms" % (output.strip(), (answered - asked) * 1000))
    due, _ = armed_line(output, "--in 2m")
    check(math.ceil(asked) + 120 <= due <= math.ceil(answered) + 120,
          "--in 2m armed %+.1f s from two minutes after the command" % (due - asked - 120))
    check(session.windows("Shut down") == [window], "the command opened a window")
    armed = wait_for_state(session, window, True, "armed by --in 2m")
    check(box_pixels(armed, TIME_PICKER_TEXT) != box_pixels(idle, TIME_PICKER_TEXT),
          "the shutdown-time picker does not show the new moment")
    check(status_of(session, program) == due, "--status does not give the moment armed")
    # The window of the login session, whatever display a start sees, or none
    # (ssh, cron).
    display = session.environment()["DISPLAY"]
    for name, changes in (
            ("DISPLAY=%s.0" % display, {"DISPLAY": display + ".0"}),
            ("only WAYLAND_DISPLAY", {"DISPLAY": None, "WAYLAND_DISPLAY": "wayland-9"}),
            ("no display", {"DISPLAY": None, "WAYLAND_DISPLAY": None})):
        env = {key: value for key, value in session.environment().items()
               if key not in changes}
        env.update({key: value for key, value in changes.items() if value})
        code, output, error = command(session, program, "--status", env=env)
        check(code == 0 and armed_line(output, "--status with %s" % name)[0] == due,
              "--status with %s: %d %r %r" % (name, code, output, error))
    check(session.windows("Shut down") == [window], "a start on another display opened a window")
    # Steered without a display too (ssh, cron): the window is looked for first.
    no_display = {key: value for key, value in session.environment().items()
                  if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    asked = time.time()
    code, output, error = command(session, program, "--in", "30m", env=no_display)
    answered = time.time()
    check(code == 0, "--in 30m with no display: %d %r %r" % (code, output, error))
    due, _ = armed_line(output, "--in 30m with no display")
    check(math.ceil(asked) + 1800 <= due <= math.ceil(answered) + 1800,
          "--in 30m with no display armed %+.1f s from 30 minutes on" % (due - asked - 1800))
    check(status_of(session, program) == due, "--in 30m with no display did not reach the window")
    check(session.windows("Shut down") == [window], "a start with no display opened a window")

    # A span is a span, whatever zone the later start is in: the window arms
    # the same instant and shows it on its own clock.
    for zone in ("UTC", "Asia/Tokyo", "America/New_York"):
        env = dict(session.environment(), TZ=zone)
        asked = time.time()
        code, output, error = command(session, program, "--in", "2m", env=env)
        answered = time.time()
        check(code == 0, "--in 2m from %s exited with %d: %r" % (zone, code, error))
        due, _ = armed_line(output, "--in 2m from %s" % zone)
        check(math.ceil(asked) + 120 <= due <= math.ceil(answered) + 120,
              "--in 2m from %s armed %+.1f s from two minutes after the command"
              % (zone, due - asked - 120))
    # A date and time is read in the zone of whoever wrote it.
    due = int(time.time()) + 3600
    typed = time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(due))
    code, output, error = command(session, program, "--at", typed,
                                  env=dict(session.environment(), TZ="UTC"))
    check(code == 0 and armed_line(output, "--at from UTC")[0] == due,
          "--at %s from UTC: %d %r %r" % (typed, code, output, error))

    # Its labels count down.
    def time_label():
        return session.screenshot(window).dark_pixels(*TIME_LABEL)

    first = desktop.wait_until(time_label, 10, "the time label", interval=0.2)
    desktop.wait_until(lambda: time_label() not in ([], first), 5,
                       "the time label to count down", interval=0.2)

    # Where the system says beforehand that it will refuse, a script hears so:
    # the window arms as ever and says so in its box.
    session.set_can_power_off("no")
    code, output, error = command(session, program, "--in", "3m")
    print("--in 3m where CanPowerOff says no: exit %d, %r" % (code, error))
    check(code == 5 and "may not power the computer off" in error,
          "--in 3m where CanPowerOff says no: %d %r %r" % (code, output, error))
    due, _ = armed_line(output, "--in 3m where CanPowerOff says no")
    session.set_can_power_off("yes")
    box = wait_for_box(session, app)
    session.focus(box)
    session.key("Return")
    desktop.wait_until(lambda: box not in session.windows("Shut Down", pid=app.pid), 10,
                       "the error box to go")

    # A mistake changes nothing.
    code, output, error = command(session, program, "--at", "25:61")
    print("--at 25:61: exit %d, %s" % (code, error.strip().replace("\n", " / ")))
    check(code == 2, "--at 25:61 exited with %d" % code)
    check(not output and "no such time of day" in error, "--at 25:61 said %r %r" % (output, error))
    check(status_of(session, program) == due, "--at 25:61 changed the moment")
    wait_for_state(session, window, True, "still armed after --at 25:61")

    # --stop disarms.
    code, output, error = command(session, program, "--stop")
    check((code, output) == (0, "idle\n"), "--stop: %d %r %r" % (code, output, error))
    wait_for_state(session, window, False, "idle after --stop")
    # Qt's own options still go to Qt.
    code, output, _ = command(session, program, "-style", "Fusion", "--status")
    check((code, output) == (1, "idle\n"), "--status when idle: %d %r" % (code, output))

    # No window: nothing to ask, and a window that was killed left its socket.
    session.stop(app)
    session.wait_for_no_window("Shut down", pid=app.pid)
    for option in ("--status", "--stop"):
        asked = time.time()
        code, output, _ = command(session, program, option)
        print("%s with no window: exit %d in %.0f ms"
              % (option, code, (time.time() - asked) * 1000))
        check((code, output) == (3, "not running\n"),
              "%s with no window: %d %r" % (option, code, output))
    check(not session.power_off_calls(), "PowerOff after --stop: %s" % session.power_off_calls())

    start_from_terminal(session, program)
    start_from_terminal(session, program, can_power_off="no")

    # --at with no window opens one armed, and the moment is asked for once.
    due = int(time.time()) + 2 * LEAD
    opened = session.start("armed start", [program, "--at", time.strftime(
        "%H:%M:%S", time.localtime(due))], env=session.environment())
    # The start returns once armed, and the window goes on in a session of its own.
    check(opened.wait(desktop.START_TIMEOUT) == 0,
          "the armed start exited with %s" % opened.returncode)
    window = session.wait_for_window("Shut down")
    window_pid = int(session.xdotool("getwindowpid", str(window)).stdout)
    app = session.adopt("armed window", window_pid, opened.args)
    wait_for_state(session, window, True, "armed by --at at the start")
    calls = wait_for_call(session, due)
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)
    check_arrival(calls[0], due, "--at at the start")
    check(ARMED_LINE.fullmatch(session.output_of(opened)),
          "the start did not print its state: %r" % session.output_of(opened))
    return app


# Armed this far ahead, the last warning comes five seconds after Go.
LATER_LEAD = 65
POSTPONED = 10 * 60


def monitored_notifications(session):
    """What the program asked the notification server to show, as the bus
    monitor saw it: [{arrival, summary, body, actions, urgency}], oldest first."""
    found = []
    for arrival, lines in session.monitored("Notify"):
        strings = [m.group(1) for m in (re.fullmatch(r'string "(.*)"', line) for line in lines)
                   if m]
        start = lines.index("array [")
        actions = [re.fullmatch(r'string "(.*)"', line).group(1)
                   for line in lines[start + 1:lines.index("]", start)]]
        urgency = [int(m.group(1)) for m in (re.search(r"byte (\d+)$", line) for line in lines)
                   if m]
        found.append({"arrival": arrival, "summary": strings[2], "body": strings[3],
                      "actions": actions, "urgency": urgency[0] if urgency else None})
    return found


def wait_for_warning(session, count, timeout):
    try:
        return desktop.wait_until(lambda: monitored_notifications(session)[count - 1:], timeout,
                                  "warning %d" % count, interval=0.05)[0]
    except desktop.SessionError:
        raise Failure("not %d warnings in time: %s" % (count, monitored_notifications(session)))


def check_warning(warning, urgency, moment, what):
    shown = time.strftime("%H:%M:%S" if time.localtime(moment).tm_sec else "%H:%M",
                          time.localtime(moment))
    check(warning["summary"].startswith("Shutdown at ") and shown in warning["summary"],
          "%s: the summary is %r" % (what, warning["summary"]))
    check(warning["urgency"] == urgency, "%s: urgency %r" % (what, warning["urgency"]))
    check(warning["actions"][-2:] == ["later", "10 more minutes"],
          "%s: no \"10 more minutes\" in %s" % (what, warning["actions"]))


def notification_buttons(image):
    """The centres of a notification's buttons, left to right: along a row through
    the tallest band that is grey almost across the window (the frame is a thin
    one), the runs of grey."""
    inner = range(3, image.width - 3)

    def grey(x, y):
        return image.luminance(x, y) < 250

    bands, top = [], None
    for y in range(image.height + 1):
        across = y < image.height and sum(grey(x, y) for x in inner) > 0.8 * len(inner)
        if across and top is None:
            top = y
        elif not across and top is not None:
            bands.append((top, y))
            top = None
    if not bands:
        return []
    top, bottom = max(bands, key=lambda band: band[1] - band[0])
    y = top + (bottom - top) // 4
    buttons, start = [], None
    for x in range(inner.start, inner.stop + 1):
        if x < inner.stop and grey(x, y):
            start = x if start is None else start
        elif start is not None:
            if x - start >= 30:
                buttons.append(((start + x) // 2, (top + bottom) // 2))
            start = None
    return buttons


def scenario_later(session, app, screenshots, clock):
    program = app.args[0]
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    due = arm(session, window, LATER_LEAD, first=True)
    armed = session.screenshot(window)

    # Armed with a little over a minute left, the first warning does not round up.
    first = wait_for_warning(session, 1, 10)
    print("first warning, %.1f s before the moment: %r" % (due - first["arrival"],
                                                             first["body"][:40]))
    check(first["body"].startswith("The computer powers off in 1 minute, "),
          "the first warning says %r" % first["body"])
    check_warning(first, URGENCY_NORMAL, due, "first warning")
    last = wait_for_warning(session, 2, LATER_LEAD)
    check_warning(last, URGENCY_CRITICAL, due, "last warning")
    check(re.match(r"The computer powers off in (1 minute|59 seconds), ", last["body"]),
          "the last warning says %r" % last["body"])

    # On the screen, drawn by the server: its last button is "10 more minutes".
    def drawn():
        for notification in session.notification_windows():
            try:
                image = session.screenshot(notification)
            except desktop.SessionError:  # gone between the search and the picture
                continue
            if len(notification_buttons(image)) == 3:
                return notification, image
        return None

    notification, image = desktop.wait_until(drawn, 10, "the warning on the screen")
    save(image, screenshots, "notification.png")
    x, y = notification_buttons(image)[-1]
    print("clicking \"10 more minutes\" at (%d, %d) of the %d x %d notification, %.1f s "
          "before the moment" % (x, y, image.width, image.height, due - time.time()))
    session.click(notification, x, y)
    desktop.wait_until(
        lambda: any('string "later"' in lines for _, lines in session.monitored("ActionInvoked")),
        10, "the server to report the action")

    # The pickers hold the moment ten minutes later; the window stays armed.
    later = due + POSTPONED
    desktop.wait_until(lambda: status_of(session, program, clock) == later, 5,
                       "--status to give the moment ten minutes later", interval=0.2)
    moved = wait_for_state(session, window, True, "armed after \"10 more minutes\"")
    check(box_pixels(moved, TIME_PICKER_TEXT) != box_pixels(armed, TIME_PICKER_TEXT),
          "the shutdown-time picker does not show the later moment")
    desktop.wait_until(lambda: not session.notification_windows(), 10,
                       "the warning to leave the screen")

    # The old moment passes with no request.
    clock.skip_to(due)
    desktop.wait_until(lambda: session.power_off_calls() or clock.now() > due + 3,
                       due + 13 - clock.now(), "the old moment to pass", interval=0.1)
    check(not session.power_off_calls(), "PowerOff for the moment put off: %s"
          % session.power_off_calls())
    check(status_of(session, program, clock) == later, "the moment moved again")
    print("the old moment passed with no PowerOff")

    # Warned again five minutes and one minute before the new moment.
    for count, before, urgency in ((3, 300, URGENCY_NORMAL), (4, 60, URGENCY_CRITICAL)):
        clock.skip_to(later - before)
        warning = wait_for_warning(session, count, later - before - clock.now() + 10)
        offset = warning["arrival"] - clock.real(later - before)
        print("warning %d arrived %+.3f s from %d s before the new moment"
              % (count, offset, before))
        check(0 <= offset < 1.3, "warning %d came %+.3f s from its mark" % (count, offset))
        check_warning(warning, urgency, later, "warning %d" % count)
        desktop.wait_until(session.notification_windows, 10, "warning %d on the screen" % count)

    clock.skip_to(later)
    calls = wait_for_call(session, clock.real(later))
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)
    check_arrival(calls[0], clock.real(later), "ten minutes later")
    # A second request would come within seconds.
    desktop.wait_until(lambda: len(session.power_off_calls()) > 1 or clock.now() > later + 3,
                       10, "the seconds after the moment", interval=0.1)
    check(len(session.power_off_calls()) == 1, "PowerOff twice: %s" % session.power_off_calls())


WAITING_FOR_PROCESS = "waiting: shuts down when process %d ends\n"


def scenario_when_exits(session, app, screenshots, clock):
    program = app.args[0]
    session.wait_for_window("Shut down", pid=app.pid, process=app)
    env = clock.environment(session)
    child = subprocess.Popen(["sleep", "600"])
    try:
        code, output, error = command(session, program, "--when-exits", str(child.pid), env=env)
        print("--when-exits %d: exit %d, %r %r" % (child.pid, code, output, error))
        check((code, output) == (0, WAITING_FOR_PROCESS % child.pid),
              "--when-exits: %d %r %r" % (code, output, error))
        code, output, error = command(session, program, "--status", env=env)
        check((code, output) == (0, WAITING_FOR_PROCESS % child.pid),
              "--status while waiting: %d %r %r" % (code, output, error))
        time.sleep(2)
        check(not session.power_off_calls(), "PowerOff while the child runs")
    finally:
        child.kill()
        ended = clock.now()
        child.wait()

    # Within a tick or two the window says it is armed for a minute after the end.
    def armed():
        code, output, _ = command(session, program, "--status", env=env)
        return armed_line(output, "--status after the end")[0] if code == 0 and \
            output.startswith("armed:") else None

    due = desktop.wait_until(armed, 5, "the window to arm after the child's end", interval=0.2)
    print("armed %.1f s after the child's end" % (due - ended))
    check(59 <= due - ended <= 61, "the moment is %.1f s after the end" % (due - ended))
    clock.skip_to(due)
    calls = wait_for_call(session, clock.real(due))
    check(len(calls) == 1, "unexpected PowerOff calls: %s" % calls)
    check_arrival(calls[0], clock.real(due), "a minute after the child's end")


# How people write a time and a date in each locale the typing is tried in, as
# strftime patterns (with glibc's "-" for no leading zero).
WRITTEN = {
    "C.UTF-8": ("%H:%M:%S", "%-d %b %Y"),
    "fi_FI.UTF-8": ("%-H.%M.%S", "%-d.%-m.%Y"),
    "en_US.UTF-8": ("%-I:%M:%S %p", "%-m/%-d/%Y"),
}


def silent_buses(session):
    """Both buses at a socket that takes connections and never answers."""
    path = os.path.join(session.dir, "silent-bus")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    held = []

    def accept():
        while True:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            held.append(connection)  # kept open, never read or answered

    threading.Thread(target=accept, daemon=True).start()
    session.silent_listener = listener
    address = "unix:path=" + path
    return {"DBUS_SYSTEM_BUS_ADDRESS": address, "DBUS_SESSION_BUS_ADDRESS": address}


def scenario_silent_buses(session, app, screenshots):
    # The window must not wait for buses: it comes, counts down and stops
    # while neither connection is made.
    window = session.wait_for_window("Shut down", pid=app.pid, timeout=SILENT_BUS_WINDOW,
                                     process=app)
    print("window mapped %.2f s after the start, with both buses silent"
          % (time.monotonic() - session.started_at))
    session.focus(window)
    arm(session, window, 600, first=True)
    session.key("alt+s")
    wait_for_state(session, window, False, "Stop with both buses silent")


def font_for(locale):
    """Whether fontconfig has a font for the locale's language."""
    language = locale.split(".")[0].split("_")[0]
    found = subprocess.run(["fc-list", ":lang=" + language, "family"], capture_output=True,
                           text=True)
    return found.returncode == 0 and bool(found.stdout.strip())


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


# A time typed over the whole picker in each locale: to the minute, and to the
# second.
TYPED_OVER = {
    "C.UTF-8": ("%H:%M", "%H:%M:%S"),
    "en_US.UTF-8": ("%-I:%M %p", "%-I:%M:%S %p"),
}


def status_moment(session, program):
    """The moment --status gives, checked to be armed."""
    code, output, error = command(session, program, "--status")
    check(code == 0, "--status exited with %d: %r %r" % (code, output, error))
    return armed_line(output, "--status")[0]


def type_over(session, window, field, text):
    """Selects the whole picker with Ctrl+A and types text over it."""
    session.click(window, *field)
    session.key("ctrl+a")
    session.type(text, 60)


def scenario_typed_over(session, app, screenshots, name):
    window = session.wait_for_window("Shut down", pid=app.pid, process=app)
    session.focus(window)
    program = app.args[0]
    to_minute, to_second = TYPED_OVER[name]

    # Tomorrow, in ISO 8601 over the date; a time to the minute over the time:
    # seconds 00, whatever the pickers showed.
    now = time.localtime()
    tomorrow = time.mktime((now.tm_year, now.tm_mon, now.tm_mday + 1, now.tm_hour, now.tm_min,
                            0, 0, 0, -1))
    type_over(session, window, DATE_FIRST_FIELD, time.strftime("%Y-%m-%d", time.localtime(tomorrow)))
    type_over(session, window, HOUR_FIELD, time.strftime(to_minute, time.localtime(tomorrow)))
    session.key("alt+g")
    wait_for_state(session, window, True, "armed after Go")
    moment = status_moment(session, program)
    check(moment == tomorrow, "armed for %s, typed %s" % (time.ctime(moment), time.ctime(tomorrow)))
    print("typed over both pickers in %s: armed for %s" % (name, time.ctime(moment)))

    # While armed: a time to the second over the time picker, then Enter.
    later = tomorrow + 3600 + 17
    type_over(session, window, HOUR_FIELD, time.strftime(to_second, time.localtime(later)))
    session.key("Return")
    desktop.wait_until(lambda: status_moment(session, program) == later, 10,
                       "the moment typed while armed", interval=0.1)

    # A date that is none is refused and leaves the moment and the window armed.
    type_over(session, window, DATE_FIRST_FIELD, time.strftime("%Y-02-30", now))
    session.key("Return")
    wait_for_state(session, window, True, "still armed after a date that is none")
    check(status_moment(session, program) == later, "a date that is none moved the moment")
    check(not session.power_off_calls(), "a PowerOff came: %s" % session.power_off_calls())
    print("while armed: %s typed to the second was taken, 30 February refused"
          % time.ctime(later))


# What the window and the warning say in each locale the program is tried in:
# its caption, its name on the task bar and the warning, the start of the last
# warning's text, the warning's buttons, and what a mistake on the command
# line says.
SPOKEN = {
    "de_DE.UTF-8": {
        "caption": "Ausschalten",
        "name": "Ausschalten",
        "summary": "Ausschalten um %s",
        "body": "Der Computer schaltet sich in 1 Minute aus, am ",
        "actions": {"default": "Fenster anzeigen", "stop": "Stopp", "later": "10 Minuten später"},
        "mistake": "shutdown-timer: --at 25:61: diese Uhrzeit gibt es nicht",
    },
    "ja_JP.UTF-8": {
        "caption": "シャットダウン",
        "name": "シャットダウン",
        "summary": "%s にシャットダウン",
        "body": "1 分後の ",
        "actions": {"default": "ウィンドウを表示", "stop": "停止", "later": "10 分延長"},
        "mistake": "shutdown-timer: --at 25:61: そのような時刻はありません",
    },
}

# The window's texts and the boxes they must stay inside: the enabled
# button's and the check box's with their frame and margins off, and the room
# of the title above the months/days/years label.
GO_BUTTON = (0, 0, 125, 17)
STOP_BUTTON = (0, 16, 125, 33)
ANALOG_BOX = (0, 176, 96, 193)
TITLE_ROOM = (9, 80, 96, 120)
BUTTON_MARGIN = 4


def ink_box(image, box, background):
    """The bounds (x0, y0, x1, y1) of what stands out from background in box."""
    ink = image.ink_pixels(*box, background)
    if not ink:
        return None
    xs = [x for x, _ in ink]
    ys = [y for _, y in ink]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def button_text_problems(image, box):
    """Dark text inside the enabled button, away from its sides."""
    x0, y0, x1, y1 = box
    dark = image.dark_pixels(x0 + 1, y0 + 2, x1 - 1, y1 - 2)
    if not dark:
        return ["no text on the enabled button"]
    xs = [x for x, _ in dark]
    if min(xs) < x0 + BUTTON_MARGIN or max(xs) >= x1 - BUTTON_MARGIN:
        return ["the button's text runs from x %d to %d, into its sides"
                % (min(xs), max(xs))]
    return []


def title_problems(image):
    """The bold title whole inside its room, its last line clear of the label below."""
    x0, y0, x1, y1 = TITLE_ROOM
    dark = image.dark_pixels(0, y0, 126, y1)
    if len(dark) < 30:
        return ["the title is not shown"]
    xs = [x for x, _ in dark]
    ys = [y for _, y in dark]
    problems = []
    if min(xs) < x0 or max(xs) >= x1:
        problems.append("the title runs from x %d to %d, outside %d..%d"
                        % (min(xs), max(xs), x0, x1))
    # Cut at the bottom of its box, a line's lower half would end right there.
    if max(ys) >= y1 - 1:
        problems.append("the title reaches y %d, the bottom of its box" % max(ys))
    return problems


def scenario_language(session, app, screenshots, name):
    spoken = SPOKEN[name]
    window = session.wait_for_window(spoken["caption"], pid=app.pid, process=app)
    session.focus(window)
    icon_name = session.property_of(window, "_NET_WM_ICON_NAME")
    check('"%s"' % spoken["name"] in icon_name, "the task bar text is not the name: " + icon_name)

    idle = session.screenshot(window)
    problems = button_text_problems(idle, GO_BUTTON)
    check(not problems, "idle: " + "; ".join(problems))

    # A moment off the whole minute: the warning gives it with its seconds.
    due = int(time.time()) + WARNING_LEAD
    if due % 60 == 0:
        due += 1
    type_moment(session, due)
    # Go by the mouse: its access key is the language's.
    session.click(window, 62, 8)
    before = wait_for_state(session, window, True, "armed after Go")
    armed = wait_for_image(session, window,
                           lambda image: image.dark_pixels(*TIME_LABEL)
                           and image.dark_pixels(*TIME_LABEL) != before.dark_pixels(*TIME_LABEL),
                           "the time label after Go")
    problems = button_text_problems(armed, STOP_BUTTON) + title_problems(armed)
    check(not problems, "armed: " + "; ".join(problems))
    analog = ink_box(armed, (ANALOG_BOX[0], ANALOG_BOX[1] + 2, ANALOG_BOX[2], ANALOG_BOX[3] - 2),
                     armed.pixel(*BACKGROUND_SPOT))
    check(analog is not None and analog[2] < ANALOG_BOX[2] - 2,
          "the Analog box's text runs to %s, past %d" % (analog, ANALOG_BOX[2] - 2))
    language = name.split(".")[0].split("_")[0]
    save(armed, screenshots, "armed-%s.png" % language)

    # A script in the same locale: a mistake is told in the language, and the
    # state line stays as scripts read it.
    env = session.environment()
    env.update(LANG=name, LC_ALL=name)
    env.pop("LANGUAGE", None)
    program = app.args[0]
    code, output, error = command(session, program, "--at", "25:61", env=env)
    check(code == 2 and not output and error.startswith(spoken["mistake"]),
          "--at 25:61 in %s: %d %r %r" % (name, code, output, error))
    code, output, error = command(session, program, "--status", env=env)
    check(code == 0, "--status in %s exited with %d: %r" % (name, code, error))
    moment, _ = armed_line(output, "--status in " + name)
    check(moment == due, "--status in %s gives %r" % (name, output))

    last = wait_for_notifications(session, 2, WARNING_LEAD)[1]
    _, _, arguments = last
    app_name, _, _, summary, body, actions, _, _ = arguments
    print("last warning in %s: %s / %s / %s" % (name, summary, body, list(actions)))
    check(str(app_name) == spoken["name"], "the warning's application name %r" % app_name)
    shown = time.strftime("%H:%M:%S", time.localtime(due))
    # In the locale's own clock: Japanese writes the hour without a leading zero.
    check(str(summary) in (spoken["summary"] % shown,
                           spoken["summary"] % re.sub(r"^0(\d)", r"\1", shown)),
          "the warning's summary %r" % summary)
    check(str(body).startswith(spoken["body"]), "the warning's text %r" % body)
    labels = {str(key): str(label) for key, label in zip(actions[0::2], actions[1::2])}
    check(labels == spoken["actions"], "the warning's buttons %s" % labels)

    session.invoke_action(last[1], "stop")
    wait_for_state(session, window, False, "idle after Stop in the notification")


# The scenarios that move the program's wall clock on over the minutes in
# which it only counts.
CLOCKED = (scenario_warning, scenario_warning_window, scenario_later, scenario_when_exits)

# The options that choose a scenario alone, and what prepares its environment.
FLAGS = {
    "edit_while_armed": (scenario_edit_while_armed, None),
    "warning": (scenario_warning, None),
    "warning_window": (scenario_warning_window, None),
    "dark": (scenario_dark, dark_scheme),
    "silent_buses": (scenario_silent_buses, silent_buses),
    "two_starts": (scenario_two_starts, None),
    "command_line": (scenario_command_line, None),
    "panel": (scenario_panel, None),
    "later": (scenario_later, None),
    "when_exits": (scenario_when_exits, None),
    "late_tray": (scenario_late_tray, None),
}


def command_line():
    parser = desktop.command_line(__doc__)
    choice = parser.add_mutually_exclusive_group()
    for name in FLAGS:
        choice.add_argument("--" + name.replace("_", "-"), action="store_true")
    choice.add_argument("--typed", metavar="LOCALE", choices=sorted(WRITTEN))
    choice.add_argument("--typed-over", metavar="LOCALE", choices=sorted(TYPED_OVER))
    choice.add_argument("--scale", metavar="FACTOR", type=factor_text)
    choice.add_argument("--language", metavar="LOCALE", choices=sorted(SPOKEN))
    choice.add_argument("--signal", metavar="NAME", choices=("TERM", "INT", "HUP"))
    parser.add_argument("program")
    return parser


def factor_text(text):
    float(text)
    return text


def chosen(arguments):
    """The scenario the options choose, its locale and what prepares its environment."""
    for name, (scenario_of, prepare) in FLAGS.items():
        if getattr(arguments, name):
            return scenario_of, None, prepare
    if arguments.typed:
        return scenario_typed, arguments.typed, None
    if arguments.typed_over:
        return scenario_typed_over, arguments.typed_over, None
    if arguments.language:
        return scenario_language, arguments.language, None
    if arguments.signal:
        return functools.partial(scenario_signal, name=arguments.signal), None, None
    if arguments.scale:
        return (functools.partial(scenario_scale, factor=float(arguments.scale)), None,
                lambda session: {"QT_SCALE_FACTOR": arguments.scale})
    return scenario, None, None


def missing(arguments):
    scenario_of, locale, _ = chosen(arguments)
    lacking = desktop.missing_tools()
    if scenario_of is scenario_dark and not os.path.exists(QT6CT_PLUGIN):
        lacking.append("qt6ct")
    if scenario_of is scenario_language and not font_for(locale):
        lacking.append("a font for %s (fonts-noto-cjk)" % locale)
    if scenario_of is scenario_later and not os.path.exists(desktop.XFCE4_NOTIFYD):
        lacking.append("xfce4-notifyd")
    if scenario_of in CLOCKED and not os.path.exists(LIBFAKETIME):
        lacking.append("libfaketime")
    return lacking


def play(arguments):
    scenario_of, locale, prepare = chosen(arguments)
    run(scenario_of, os.path.abspath(arguments.program),
        os.environ.get("SHUTDOWN_E2E_SCREENSHOTS"), locale, prepare)


if __name__ == "__main__":
    sys.exit(desktop.drive(command_line(), missing, play))
