#!/usr/bin/python3
"""The packaged Windows program under Wine, on a real X display, driven only by
keyboard and mouse. Each run installs the NSIS installer silently (/S) into a
Wine prefix of the build's own and plays one case:

  shutdown      in the en_GB locale (a 24-hour clock): the window's size and
                controls on a screenshot; a shutdown time typed a few seconds
                ahead and Alt+G; on Wine's relay trace the shutdown privilege
                enabled and ExitWindowsEx(EWX_SHUTDOWN) called in the due
                second; Wine then ends the session, and the program with it.
  packages      the installer's entries in Windows' list of programs, for all
                users and (/CurrentUser) for the present user alone, and the
                uninstallers that take each away.
  warning       Notepad has the keyboard; the window is armed two minutes
                ahead; the warning window comes at once and again a minute
                before the moment while the person types on in Notepad,
                where every key lands; its Stop disarms, and no
                ExitWindowsEx follows. The program's wall clock (libfaketime)
                skips the minutes in which it only counts.
  two-starts    a second start brings the running window to the front and
                exits 0; after the first is killed, and after the whole Wine
                session is ended while it runs, the next start opens its
                window and the one after it gives way.
  early-word    started with a token stripped of the shutdown privilege, Go
                brings the "Shut Down" box at once and the window stays armed.
  dark          apps set to dark (AppsUseLightTheme = 0): the window is dark,
                its texts and dial stand out (measured on a screenshot).
  high-contrast high-contrast system colours (HKCU\Control Panel\Colors):
                the same figures.
  dpi144        144 DPI (LogPixels): the window is 1.5 times the layout, the
                dial lands in its box, and the warning lies on the screen.
  command-line  from a batch file in a console, as at cmd.exe: --status with
                no window exits 3; --in 2m arms the running window; --status
                prints the moment in that console and exits 0; --stop
                disarms, and --status then says idle and exits 1.
  actions       --in with --action suspend, hibernate, lock and last reboot
                from the console: on Wine's relay trace SetSuspendState(FALSE,
                FALSE, FALSE) for sleep, SetSuspendState(TRUE, FALSE, FALSE)
                for hibernation, each once and the window idle after it;
                LockWorkStation once, which Wine refuses (it has no lock):
                the window says so in a box and --status says "refused" and
                exits 7; then ExitWindowsEx(EWX_REBOOT).

"""

import math
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
import desktop  # noqa: E402
from desktop import Failure, check  # noqa: E402
from shutdown_e2e import (  # noqa: E402
    digits, save, wait_for_state, wait_for_image, face_pixels, face_drawn,
    hand_drawn_on, scaled, HOUR_FIELD, GO_TEXT, TITLE_BOX, LDATE_BOX, TIME_LABEL, BACKGROUND_SPOT,
    TEXT_CONTRAST, DIAL_CONTRAST)

TOOLS = ("Xvfb", "xdotool", "import", "convert", "wine", "wineboot", "wineserver", "localedef",
         "locale")
LOCALE = "en_GB.UTF-8"

INSTALL_DIR = "Program Files/Shut Down"
EXE = "C:\\Program Files\\Shut Down\\shutdown-timer.exe"
# The program is one file; the licence goes with it.
INSTALLED = ("shutdown-timer.exe", "LICENSE.txt")

START_MENU_ENTRY = "ProgramData/Microsoft/Windows/Start Menu/Programs/Shut Down.lnk"

CLIENT_SIZE = (126, 243)

# Zones tried in turn, the first not close to midnight used, so that the moment
# armed lies on today's date. POSIX zones without summer time: glibc, from
# which Wine takes Windows' zone, and the C runtime, which Qt asks for local
# time and which sees TZ too, read them alike; a name like Europe/Berlin the
# runtime cannot read.
TIMEZONES = ("UTC0", "JST-9")
MIDNIGHT_MARGIN = 5 * 60

# Wine starts slowly, the more so on a loaded machine the first time; the
# limits that matter are the ones on the request below.
PREFIX_TIMEOUT = 600
START_TIMEOUT = 180
EXIT_TIMEOUT = 60

# How far ahead the test arms; typing the time and pressing Go take well under it.
LEAD = 8
# The tick that asks falls just after the typed moment; Wine's message loop
# may deliver it a little late.
EARLIEST = 0.0
LATEST = 1.0
REQUEST_TIMEOUT = LATEST + 10

# Only these calls are traced; every other call runs at full speed.
RELAY_INCLUDE = ("advapi32.LookupPrivilegeValueW;advapi32.AdjustTokenPrivileges;"
                 "user32.ExitWindowsEx;powrprof.SetSuspendState;user32.LockWorkStation")
EWX_SHUTDOWN = 0x1
EWX_REBOOT = 0x2
# "12345.678:0123:Call user32.ExitWindowsEx(00000001,80000000) ret=..."; the
# time is Wine's tick count, milliseconds of CLOCK_MONOTONIC_RAW.
RELAY_CALL = re.compile(r"^\s*(\d+\.\d+):(?:[0-9a-f]+:)+Call (\w+)\.(\w+)\(([^)]*)\)")


class Wine:
    """Wine commands in one prefix, on the session's display."""

    def __init__(self, session, prefix, locale_dir):
        self.session = session
        self.prefix = prefix
        self.env = session.environment(
            WINEPREFIX=prefix,
            WINEDEBUG="-all",
            # No .NET or browser engine to offer to fetch, no menu entries in a home.
            WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=",
            LANG=LOCALE, LC_ALL=LOCALE)
        # The installed program finds its DLLs beside it, not on the test programs' path.
        self.env.pop("WINEPATH", None)
        if locale_dir:
            self.env["LOCPATH"] = locale_dir

    def run(self, *argv, timeout=120):
        """Runs a command to its end. Wine's background processes, which the
        first command starts, inherit its output: a log file, never a pipe that
        they would hold open."""
        log_path = os.path.join(self.session.dir, "wine.log")
        with open(log_path, "ab") as log:
            start = log.tell()
            result = subprocess.run(list(argv), env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=log, stderr=log, timeout=timeout)
        if result.returncode != 0:
            with open(log_path, "rb") as log:
                log.seek(start)
                output = log.read().decode(errors="replace")[-2000:]
            raise Failure("%s failed (%d): %s" % (" ".join(argv), result.returncode, output))

    def drive_c(self, path=""):
        return os.path.join(self.prefix, "drive_c", path)


def locale_dir(build_dir):
    """Where glibc finds en_GB.UTF-8; Wine takes the Windows locale from it.
    None when the system has it; otherwise compiled into the build's own
    directory, leaving the system's locales alone."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower() in ("en_gb.utf8", "en_gb.utf-8") for name in listed):
        return None
    directory = os.path.join(build_dir, "locale")
    if not os.path.isdir(os.path.join(directory, LOCALE)):
        os.makedirs(directory, exist_ok=True)
        result = subprocess.run(["localedef", "-i", "en_GB", "-f", "UTF-8",
                                 os.path.join(directory, LOCALE)], capture_output=True, text=True)
        if result.returncode != 0:
            raise Failure("cannot compile the %s locale: %s" % (LOCALE, result.stderr))
    return directory


def relay_calls(trace_text, raw_to_wall):
    """[(wall time, dll, function, [arguments])] from a relay trace."""
    calls = []
    for line in trace_text.splitlines():
        match = RELAY_CALL.match(line)
        if match:
            calls.append((float(match.group(1)) + raw_to_wall, match.group(2).lower(),
                          match.group(3), match.group(4).split(",")))
    return calls


def raw_to_wall_offset():
    """What to add to a CLOCK_MONOTONIC_RAW reading to get seconds since the epoch."""
    before = time.clock_gettime(time.CLOCK_MONOTONIC_RAW)
    wall = time.time()
    after = time.clock_gettime(time.CLOCK_MONOTONIC_RAW)
    return wall - (before + after) / 2


# What the desktop cases change in the user's settings, put back after each run
# (and before it, should a run have died).
PERSONALIZE = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"
DESKTOP = "HKCU\\Control Panel\\Desktop"
COLORS = "HKCU\\Control Panel\\Colors"
COLORS_SAVED = "colors-before-high-contrast.reg"
THEME_MANAGER = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"


def restart_server(wine):
    """A new server and new background processes, which read the settings anew."""
    subprocess.run(["wineserver", "-k"], env=wine.env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wine.run("wineserver", "-w", timeout=PREFIX_TIMEOUT)
    wine.run("wineserver", "-p")


def reset_desktop(wine):
    for key, value in ((PERSONALIZE, "AppsUseLightTheme"), (DESKTOP, "LogPixels"),
                       (THEME_MANAGER, "ThemeActive")):
        subprocess.run(["wine", "reg", "delete", key, "/v", value, "/f"], env=wine.env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=START_TIMEOUT)
    saved = os.path.join(wine.prefix, COLORS_SAVED)
    if os.path.exists(saved):
        wine.run("wine", "reg", "import", windows_path(saved), timeout=START_TIMEOUT)
        os.remove(saved)


def windows_path(path):
    """A file of this system as Windows programs under Wine name it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def set_values(wine, key, values, kind="REG_SZ"):
    for name, value in values.items():
        wine.run("wine", "reg", "add", key, "/v", name, "/t", kind, "/d", str(value), "/f",
                 timeout=START_TIMEOUT)


def prepare_prefix(wine):
    # A server left over from a run that died serves a display that is gone.
    subprocess.run(["wineserver", "-k"], env=wine.env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(wine.prefix, "system.reg")):
        print("creating the Wine prefix", wine.prefix)
        wine.run("wineboot", "--init", timeout=PREFIX_TIMEOUT)
    # The server that the kill or the first start left behind must be gone
    # before a persistent one can start.
    wine.run("wineserver", "-w", timeout=PREFIX_TIMEOUT)
    # One server for the whole run; ended by the caller.
    wine.run("wineserver", "-p")
    wine.run("wine", "reg", "add", "HKCU\\Software\\Wine\\Debug", "/v", "RelayInclude",
             "/t", "REG_SZ", "/d", RELAY_INCLUDE, "/f", timeout=START_TIMEOUT)
    reset_desktop(wine)


UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\shutdown-timer"


def install(wine, installer, *options, target=None):
    """Installs the package silently, as an administrator's script would."""
    target = target or wine.drive_c(INSTALL_DIR)
    # A previous run's install is removed by hand: what is checked below
    # must come from this installer.
    shutil.rmtree(target, ignore_errors=True)
    started = time.monotonic()
    wine.run("wine", installer, "/S", *options, timeout=START_TIMEOUT)
    missing = [f for f in INSTALLED if not os.path.isfile(os.path.join(target, f))]
    check(not missing, "the installer did not install %s" % ", ".join(missing))
    check(os.path.isfile(os.path.join(target, "Uninstall.exe")),
          "the installer left no uninstaller")
    print("installed %s in %.1f s" % (" ".join(options) or "for all users",
                                      time.monotonic() - started))


def registry_values(wine, key):
    """{name: value} of a registry key as reg query gives it; empty when it is not there."""
    result = subprocess.run(["wine", "reg", "query", key], env=wine.env, capture_output=True,
                            text=True, errors="replace", stdin=subprocess.DEVNULL,
                            timeout=START_TIMEOUT)
    values = {}
    for line in result.stdout.splitlines():
        match = re.match(r"^\s+(\S+)\s+(REG_\w+)\s+(.*)$", line)
        if match:
            values[match.group(1)] = match.group(3).strip()
    return values


def window_size(session, window):
    result = session.xdotool("getwindowgeometry", "--shell", str(window))
    fields = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
    return int(fields.get("WIDTH", 0)), int(fields.get("HEIGHT", 0))


def wait_for_request(session, app, trace_path, raw_to_wall, due):
    """The relay calls once ExitWindowsEx has come, or the time is up."""
    deadline = due + REQUEST_TIMEOUT
    while True:
        with open(trace_path, errors="replace") as trace:
            calls = relay_calls(trace.read(), raw_to_wall)
        if any(function == "ExitWindowsEx" for _, _, function, _ in calls):
            return calls
        if time.time() > deadline:
            raise Failure("no ExitWindowsEx by %.1f s after %s (traced calls: %s)"
                          % (REQUEST_TIMEOUT, time.strftime("%H:%M:%S", time.localtime(due)),
                             calls))
        if app.poll() is not None:
            raise Failure("the program ended (%d) before asking to shut down" % app.returncode)
        time.sleep(0.02)


def check_request(calls, due, started, noticed):
    """The privilege first, then one ExitWindowsEx(EWX_SHUTDOWN) in the due second."""
    names = [function for _, _, function, _ in calls]
    print("traced calls: %s" % names)
    exits = [call for call in calls if call[2] == "ExitWindowsEx"]
    check(len(exits) == 1, "not one ExitWindowsEx: %s" % exits)
    when, _, _, arguments = exits[0]
    # Wine's clock and this one must agree: the call came after the program
    # started and before this test read it.
    check(started - 0.05 <= when <= noticed + 0.05,
          "Wine's trace time %.3f lies outside [%.3f, %.3f]: the clocks do not match"
          % (when, started, noticed))
    flags = int(arguments[0], 16)
    check(flags == EWX_SHUTDOWN, "ExitWindowsEx flags 0x%x, not EWX_SHUTDOWN" % flags)
    before = names[: names.index("ExitWindowsEx")]
    check("LookupPrivilegeValueW" in before and "AdjustTokenPrivileges" in before,
          "the shutdown privilege was not enabled before ExitWindowsEx: %s" % names)
    lookups = [call for call in calls if call[2] == "LookupPrivilegeValueW"]
    check(any("SeShutdownPrivilege" in ",".join(call[3]) for call in lookups),
          "no lookup of SeShutdownPrivilege: %s" % lookups)
    offset = when - due
    print("ExitWindowsEx(0x%x, %s) at %+.3f s from the chosen moment %s"
          % (flags, arguments[1], offset, time.strftime("%H:%M:%S", time.localtime(due))))
    check(EARLIEST <= offset < LATEST,
          "ExitWindowsEx came %+.3f s from the chosen moment, outside [%+.2f, %+.2f)"
          % (offset, EARLIEST, LATEST))


def start_program(wine, session, trace_path=None, launcher=None, clock=None):
    """Starts the installed program as a person would; with a trace path, under
    Wine's relay trace of the calls in RELAY_INCLUDE; with a clock, on it."""
    argv = ["wine"] + ([launcher] if launcher else []) + [EXE]
    env = dict(wine.env, WINEDEBUG="+timestamp,+relay") if trace_path else dict(wine.env)
    if clock:
        env.update(clock.variables())
    with open(trace_path or os.path.join(session.dir, "program.log"), "ab") as log:
        return subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=log,
                                preexec_fn=desktop._end_with_parent)


def stop_program(app):
    if app.poll() is None:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait(10)


def arm(session, window, lead):
    """Types the moment lead seconds ahead into the shutdown-time picker and
    presses Alt+G, as a person would; returns the moment and when Go was pressed."""
    session.focus(window)
    session.click(window, *HOUR_FIELD, count=2)
    due = int(time.time()) + lead
    session.type(digits(due))
    session.key("alt+g")
    return due, time.time()


def geometry(session, window):
    """(x, y, width, height) of an X window on the screen."""
    result = session.xdotool("getwindowgeometry", "--shell", str(window))
    fields = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
    return tuple(int(fields.get(name, 0)) for name in ("X", "Y", "WIDTH", "HEIGHT"))


def warning_windows(session, main_window):
    """The program's shown windows titled "Shut Down": the warning, or a box."""
    return [w for w in session.windows("Shut Down") if w != main_window]


def case_shutdown(session, wine, installer, screenshots, **_):
    install(wine, installer)
    check(os.path.isfile(wine.drive_c(START_MENU_ENTRY)), "no Start menu entry")
    trace_path = os.path.join(session.dir, "relay.log")
    raw_to_wall = raw_to_wall_offset()
    started = time.time()
    app = start_program(wine, session, trace_path)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        print("window after %.1f s" % (time.time() - started))

        # The window as it opens: its client size, Go enabled, Stop greyed,
        # the labels hidden.
        size = window_size(session, window)
        check(size == CLIENT_SIZE, "the window is %d x %d, not %d x %d" % (size + CLIENT_SIZE))
        idle = wait_for_state(session, window, False, "the window's controls", timeout=30)
        save(idle, screenshots, "windows-idle.png")

        due, _ = arm(session, window, LEAD)
        armed = wait_for_state(session, window, True, "the window armed after Go")
        save(armed, screenshots, "windows-armed.png")
        check(time.time() < due - 1, "arming took too long to test the due second")

        calls = wait_for_request(session, app, trace_path, raw_to_wall, due)
        check_request(calls, due, started, time.time())

        # Wine ends the session it was asked to end, the program with it.
        try:
            app.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after ExitWindowsEx" % EXIT_TIMEOUT)
        print("the program ended with the session")
    except Exception:
        with open(trace_path, errors="replace") as trace:
            print("--- program's trace (last lines) ---\n" + "".join(trace.readlines()[-40:]))
        raise
    finally:
        stop_program(app)


def check_registration(wine, root, install_dir, mode):
    values = registry_values(wine, root + "\\" + UNINSTALL_KEY)
    print("%s: %s" % (root, values))
    exe = install_dir + "\\shutdown-timer.exe"
    expected = {
        "DisplayName": "Shut Down",
        "DisplayVersion": "1.0.0",
        "Publisher": "Shut Down developers",
        "DisplayIcon": exe + ",0",
        "InstallLocation": install_dir,
        "InstallMode": mode,
        "UninstallString": '"%s\\Uninstall.exe" /%s' % (install_dir, mode),
    }
    wrong = {name: values.get(name) for name, value in expected.items()
             if values.get(name, "").lower() != value.lower()}
    check(not wrong, "in %s the list of programs has %s, not %s"
          % (root, wrong, {name: expected[name] for name in wrong}))
    return values


def case_packages(session, wine, installer, screenshots, **_):
    """For all users, then for the present user alone; each removed by its own uninstaller."""
    install(wine, installer)
    check(os.path.isfile(wine.drive_c(START_MENU_ENTRY)), "no Start menu entry for all users")
    all_users = check_registration(wine, "HKLM", "C:\\Program Files\\Shut Down", "AllUsers")

    users = wine.drive_c("users")
    user = next(name for name in os.listdir(users)
                if name != "Public" and os.path.isdir(os.path.join(users, name, "AppData")))
    own = os.path.join(users, user, "AppData", "Local", "Programs", "Shut Down")
    install(wine, installer, "/CurrentUser", target=own)
    own_menu = os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows",
                            "Start Menu", "Programs", "Shut Down.lnk")
    check(os.path.isfile(own_menu), "no Start menu entry of the user's own")
    mine = check_registration(wine, "HKCU",
                              "C:\\users\\%s\\AppData\\Local\\Programs\\Shut Down" % user,
                              "CurrentUser")
    check(os.path.isfile(wine.drive_c(INSTALL_DIR + "/shutdown-timer.exe")),
          "installing for the user took the install for all users away")

    for values, directory, menu, root in (
            (mine, own, own_menu, "HKCU"),
            (all_users, wine.drive_c(INSTALL_DIR), wine.drive_c(START_MENU_ENTRY), "HKLM")):
        quiet = values.get("QuietUninstallString", "")
        match = re.match(r'^"([^"]+)" (.*)$', quiet)
        check(match is not None, "no quiet uninstall in %s: %r" % (root, quiet))
        wine.run("wine", match.group(1), *match.group(2).split(), timeout=START_TIMEOUT)
        # The uninstaller copies itself away and runs from there: wait for it.
        desktop.wait_until(lambda: not os.path.exists(os.path.join(directory,
                                                                   "shutdown-timer.exe")),
                           START_TIMEOUT, "the uninstaller of %s" % root, interval=0.2)
        check(not registry_values(wine, root + "\\" + UNINSTALL_KEY),
              "the uninstaller left the entry in %s" % root)
        check(not os.path.exists(menu), "the uninstaller left the Start menu entry")
        print("uninstalled from %s" % root)


# Armed this far ahead, the first warning comes at Go saying two minutes are
# left, and the last one a minute before the moment says one: the words are
# never rounded up, so a first warning nearer the last would read the same.
WARNING_LEAD = 126
TYPED_BEFORE = "before "
TYPED_DURING = "while the warning comes "


def turn_to(session, window, x, y):
    """Clicks into a window and gives it the keyboard, as a window manager
    would on the click. Without one, Wine makes the clicked window its active
    one and X still sends the keys to the window that had them."""
    session.click(window, x, y)
    session.focus(window)


def notepad_text_ink(session, notepad, box):
    return len(session.screenshot(notepad).dark_pixels(*box))


def case_warning(session, wine, installer, screenshots, **_):
    install(wine, installer)
    trace_path = os.path.join(session.dir, "relay.log")
    # Skipped on over the minutes in which the program only counts.
    clock = desktop.ProgramClock(session)
    app = start_program(wine, session, trace_path, clock=clock)
    notepad = subprocess.Popen(["wine", "notepad"], env=wine.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=desktop._end_with_parent)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        editor = session.wait_for_window("Untitled - Notepad", timeout=START_TIMEOUT,
                                         process=notepad)
        session.move(editor, 420, 20)
        check(not warning_windows(session, window), "a warning before Go")

        due, pressed = arm(session, window, WARNING_LEAD)
        warning = desktop.wait_until(lambda: (warning_windows(session, window) or [None])[0],
                                     10, "the warning window after Go", interval=0.02)
        print("the warning window showed %.2f s after Go (%.1f s before the moment)"
              % (time.time() - pressed, due - time.time()))
        wait_for_state(session, window, True, "the window armed after Go")

        # The person turns to Notepad and writes on; the last warning comes.
        _, _, width, height = geometry(session, editor)
        turn_to(session, editor, width // 2, height // 2)
        session.type(TYPED_BEFORE, 60)
        text_box = (2, 20, width - 20, 60)  # the first lines, below the menu
        ink_before = notepad_text_ink(session, editor, text_box)
        first = session.screenshot(warning)
        clock.skip_to(due - 60)
        while clock.now() < due - 60 + 1.5:
            session.type(TYPED_DURING[:4], 60)
        session.type(TYPED_DURING[4:], 60)
        check(warning_windows(session, window) == [warning],
              "the last warning did not replace the first: %s" % warning_windows(session, window))
        last = session.screenshot(warning)
        check(last.ppm != first.ppm, "the warning did not change at a minute before the moment")
        focused = session.xdotool("getwindowfocus").stdout.strip()
        check(focused == str(editor),
              "the keyboard left Notepad (%s has it, Notepad is %s)" % (focused, editor))
        ink_after = notepad_text_ink(session, editor, text_box)
        print("Notepad kept the keyboard: %d dark pixels of text before the last warning, "
              "%d after it came" % (ink_before, ink_after))
        check(ink_before > 50 and ink_after > ink_before + 100,
              "what was typed did not land in Notepad")
        save(session.screenshot(editor), screenshots, "windows-warning-notepad.png")
        save(last, screenshots, "windows-warning.png")

        # Stop in the warning, with the mouse.
        x, y, width, height = geometry(session, warning)
        print("warning window at %d, %d, %d x %d" % (x, y, width, height))
        session.click(warning, width - 48, height - 22)
        wait_for_state(session, window, False, "idle after Stop in the warning")
        desktop.wait_until(lambda: not warning_windows(session, window), 10,
                           "the warning to go after Stop")
        print("stopped from the warning %.1f s before the moment" % (due - clock.now()))
        clock.skip_to(due)
        desktop.wait_until(lambda: clock.now() > due + 2, due - clock.now() + 10,
                           "the moment to pass", interval=0.2)
        with open(trace_path, errors="replace") as trace:
            calls = relay_calls(trace.read(), 0)
        check(not any(function == "ExitWindowsEx" for _, _, function, _ in calls),
              "ExitWindowsEx after Stop in the warning")
        check(app.poll() is None, "the program ended")
    finally:
        stop_program(notepad)
        stop_program(app)


def above(session, upper, lower):
    """Whether window upper lies above window lower."""
    order = session.stacking()  # the topmost first
    return upper in order and lower in order and order.index(upper) < order.index(lower)


def case_two_starts(session, wine, installer, screenshots, **_):
    install(wine, installer)
    first = start_program(wine, session)
    notepad = subprocess.Popen(["wine", "notepad"], env=wine.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=desktop._end_with_parent)
    others = []
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=first)
        editor = session.wait_for_window("Untitled - Notepad", timeout=START_TIMEOUT,
                                         process=notepad)
        # Notepad lies over the window when the person starts the timer again.
        session.move(editor, 150, 90)
        session.focus(editor)
        session.xdotool("windowraise", str(editor))
        desktop.wait_until(lambda: above(session, editor, window), 10, "Notepad over the window")

        started = time.time()
        second = start_program(wine, session)
        others.append(second)
        try:
            code = second.wait(START_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the second start is still running")
        print("the second start gave way in %.1f s" % (time.time() - started))
        check(code == 0, "the second start exited with %d" % code)
        check(session.windows("Shut down") == [window],
              "not the one window: %s" % session.windows("Shut down"))
        desktop.wait_until(lambda: above(session, window, editor), 10,
                           "the running window to come to the front")

        # A crashed window leaves its lock behind; it blocks nothing.
        first.kill()
        first.wait(30)
        session.wait_for_no_window("Shut down")
        third = start_program(wine, session)
        others.append(third)
        session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=third)
        fourth = start_program(wine, session)
        others.append(fourth)
        check(fourth.wait(START_TIMEOUT) == 0, "the fourth start did not give way")
        check(len(session.windows("Shut down")) == 1, "more than one window after a crash")

        # The whole Wine session ends while the window runs, as with a power
        # cut or a forced log-off: nothing is left behind that the next starts
        # could take for a live window, whatever process ids they get.
        restart_server(wine)
        session.wait_for_no_window("Shut down")
        fifth = start_program(wine, session)
        others.append(fifth)
        session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=fifth)
        sixth = start_program(wine, session)
        others.append(sixth)
        try:
            code = sixth.wait(START_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the start after the Wine session ended is still running")
        check(code == 0, "the start after the Wine session ended exited with %d" % code)
        check(len(session.windows("Shut down")) == 1,
              "more than one window after the Wine session ended")
    finally:
        for process in [notepad, first] + others:
            stop_program(process)


def case_early_word(session, wine, installer, screenshots, launcher=None, **_):
    check(launcher is not None, "--without-privilege is needed")
    install(wine, installer)
    app = start_program(wine, session, launcher=launcher)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        _, pressed = arm(session, window, 20 * 60)
        box = desktop.wait_until(lambda: (warning_windows(session, window) or [None])[0], 10,
                                 "the word that the computer will stay on")
        print("the box came %.2f s after Go" % (time.time() - pressed))
        # Out of the way, so that the window shows on screen beside it.
        session.move(box, 500, 400)
        wait_for_state(session, window, True, "armed with the box open")
        save(session.screenshot(box), screenshots, "windows-early-word.png")
    finally:
        stop_program(app)


HIGH_CONTRAST = {
    "Background": "0 0 0", "Window": "0 0 0", "WindowText": "255 255 255",
    "ButtonFace": "0 0 0", "ButtonText": "255 255 255", "ButtonHilight": "255 255 255",
    "ButtonLight": "255 255 255", "ButtonShadow": "128 128 128", "ButtonDkShadow": "255 255 255",
    "GrayText": "0 255 0", "Hilight": "128 0 128", "HilightText": "255 255 255",
    "InfoWindow": "0 0 0", "InfoText": "255 255 255", "Menu": "0 0 0", "MenuText": "255 255 255",
}


def desktop_figures(session, window, screenshots, name, factor=1.0):
    """Arms 20 min 40 s ahead and ticks Analog; the background, and the
    contrast of each text and of the dial to it."""
    spot = scaled(BACKGROUND_SPOT, factor)
    # Go's text, against its button's own face, once the window has drawn it:
    # a window just mapped is all background until its first paint.
    go = scaled(GO_TEXT, factor)
    idle = wait_for_image(session, window,
                          lambda image: len(image.ink_pixels(
                              *go, image.pixel(go[0] - 2, go[1] + 2))) >= 10,
                          "Go's text")
    background = idle.pixel(*spot)
    figures = {"Go": idle.best_contrast(*go, idle.pixel(go[0] - 2, go[1] + 2))}
    save(idle, screenshots, "windows-%s-idle.png" % name)
    arm(session, window, 20 * 60 + 40)
    labels = [scaled(box, factor) for box in (TITLE_BOX, LDATE_BOX, TIME_LABEL)]
    armed = wait_for_image(session, window,
                           lambda image: all(len(image.ink_pixels(*box, background)) >= 10
                                             for box in labels),
                           "the labels after Go")
    for name, box in (("title", TITLE_BOX), ("months/days/years", LDATE_BOX),
                      ("time", TIME_LABEL)):
        figures[name] = armed.best_contrast(*scaled(box, factor), background)
    session.key("alt+a")
    face = len(face_pixels())
    dial = wait_for_image(session, window,
                          lambda image: face_drawn(image, background, factor) >= face - 6
                          and (factor != 1.0 or hand_drawn_on(image, background)),
                          "the dial in the text colour")
    drawn = [dial.contrast(*scaled((x, y), factor), background) for x, y in face_pixels()]
    figures["dial"] = min(c for c in drawn if c > 1.5)
    print("background %s; contrast: %s" % (background, ", ".join(
        "%s %.1f:1" % item for item in figures.items())))
    for name, value in figures.items():
        least = DIAL_CONTRAST if name == "dial" else TEXT_CONTRAST
        check(value >= least, "%s reads at %.1f:1, less than %.1f:1" % (name, value, least))
    return background, dial


def case_dark(session, wine, installer, screenshots, **_):
    install(wine, installer)
    set_values(wine, PERSONALIZE, {"AppsUseLightTheme": 0}, "REG_DWORD")
    app = start_program(wine, session)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        session.focus(window)
        background, dial = desktop_figures(session, window, screenshots, "dark")
        luminance = (299 * background[0] + 587 * background[1] + 114 * background[2]) // 1000
        check(luminance < 80, "the window is not dark with apps set to dark: %s" % (background,))
        save(dial, screenshots, "windows-dark.png")
    finally:
        stop_program(app)
        reset_desktop(wine)


def case_high_contrast(session, wine, installer, screenshots, **_):
    install(wine, installer)
    wine.run("wine", "reg", "export", COLORS, windows_path(os.path.join(wine.prefix, COLORS_SAVED)),
             "/y", timeout=START_TIMEOUT)
    scheme = os.path.join(session.dir, "high-contrast.reg")
    with open(scheme, "w") as reg:
        reg.write("Windows Registry Editor Version 5.00\n\n[%s]\n" % COLORS.replace(
            "HKCU", "HKEY_CURRENT_USER"))
        reg.writelines('"%s"="%s"\n' % item for item in HIGH_CONTRAST.items())
    wine.run("wine", "reg", "import", windows_path(scheme), timeout=START_TIMEOUT)
    # Windows draws without visual styles while a high-contrast scheme is on.
    set_values(wine, THEME_MANAGER, {"ThemeActive": "0"})
    restart_server(wine)
    app = start_program(wine, session)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        session.focus(window)
        background, dial = desktop_figures(session, window, screenshots, "high-contrast")
        check(background == (0, 0, 0), "the window is not in the scheme's black: %s"
              % (background,))
        save(dial, screenshots, "windows-high-contrast.png")
    finally:
        stop_program(app)
        reset_desktop(wine)
        restart_server(wine)


def case_dpi144(session, wine, installer, screenshots, **_):
    factor = 1.5
    install(wine, installer)
    set_values(wine, DESKTOP, {"LogPixels": 144}, "REG_DWORD")
    restart_server(wine)
    app = start_program(wine, session)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        width, height = window_size(session, window)
        print("at 144 DPI the window is %d x %d (the layout %d x %d)"
              % ((width, height) + CLIENT_SIZE))
        check(abs(width - CLIENT_SIZE[0] * factor) <= 1 and
              abs(height - CLIENT_SIZE[1] * factor) <= 1,
              "at 144 DPI the window is %d x %d, not 1.5 times %d x %d"
              % ((width, height) + CLIENT_SIZE))
        session.focus(window)
        # Four minutes ahead: the warning comes at once.
        arm(session, window, 4 * 60)
        spot = scaled(BACKGROUND_SPOT, factor)
        title = scaled(TITLE_BOX, factor)
        wait_for_image(session, window,
                       lambda image: len(image.ink_pixels(*title, image.pixel(*spot))) >= 30,
                       "the title label after Go")
        session.key("alt+a")
        face = len(face_pixels())
        image = wait_for_image(
            session, window,
            lambda image: face_drawn(image, image.pixel(*spot), factor) >= face - 6,
            "the face at its place at 144 DPI")
        background = image.pixel(*spot)
        dial_box = scaled((35, 135, 66, 166), factor)
        band = scaled((0, 134, 126, 176), factor)
        ink = image.ink_pixels(*band, background)
        stray = [(x, y) for x, y in ink
                 if not (dial_box[0] <= x < dial_box[2] and dial_box[1] <= y < dial_box[3])]
        check(not stray, "at 144 DPI the dial reaches outside %s: %s" % (dial_box, stray[:5]))
        xs, ys = [x for x, _ in ink], [y for _, y in ink]
        print("at 144 DPI the dial is drawn in device pixels x %d..%d, y %d..%d (its box %s)"
              % (min(xs), max(xs), min(ys), max(ys), dial_box))

        warning = desktop.wait_until(lambda: (warning_windows(session, window) or [None])[0],
                                     10, "the warning window")
        x, y, w, h = geometry(session, warning)
        print("at 144 DPI the warning is %d x %d at %d, %d on the 1024 x 768 screen"
              % (w, h, x, y))
        check(x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768,
              "the warning lies off the screen")
        check(1024 - (x + w) <= 48 and 768 - (y + h) <= 48,
              "the warning is not in the screen's corner")
        save(image, screenshots, "windows-144dpi.png")
    finally:
        stop_program(app)
        reset_desktop(wine)
        restart_server(wine)


# What a console shows of the status line, and Wine's console's own escapes,
# which move the cursor over blanks rather than write them.
STATUS_LINE = re.compile(
    r"^armed: shuts down at (\d{4}-\d\d-\d\d \d\d:\d\d:\d\d), in (?:\d+d )?\d+:\d\d:\d\d$")
CURSOR_FORWARD = re.compile(r"\x1b\[(\d*)C")
CONSOLE_ESCAPE = re.compile(r"\x1b(?:\[[0-9;?]*[ -/]*[@-~]|\][^\x07\x1b]*(?:\x07|\x1b\\)|[@-Z\\-_])")
BATCH = "command-line.bat"


def from_console(wine, *arguments):
    """Runs the installed program from a batch file in a console (cmd.exe on a
    terminal of its own), as a person at the command prompt would; returns
    what the console showed and the exit code cmd.exe saw."""
    with open(wine.drive_c(BATCH), "w", newline="\r\n") as batch:
        batch.write('@echo off\n"%s" %s\necho exit code %%ERRORLEVEL%%\n'
                    % (EXE, " ".join(arguments)))
    controller, terminal = pty.openpty()
    try:
        console = subprocess.Popen(["wine", "cmd", "/c", "C:\\" + BATCH], env=wine.env,
                                   stdin=terminal, stdout=terminal, stderr=terminal,
                                   preexec_fn=desktop._end_with_parent)
        os.close(terminal)
        terminal = None
        shown = b""
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            ready, _, _ = select.select([controller], [], [], 0.2)
            if ready:
                try:
                    shown += os.read(controller, 4096)
                except OSError:  # the terminal's last holder is gone
                    break
            elif console.poll() is not None and b"exit code" in shown:
                break
        stop_program(console)
    finally:
        os.close(controller)
        if terminal is not None:
            os.close(terminal)
    text = CURSOR_FORWARD.sub(lambda m: " " * int(m.group(1) or 1),
                              shown.decode(errors="replace"))
    text = CONSOLE_ESCAPE.sub("", text).replace("\r", "")
    code = re.search(r"exit code (\d+)", text)
    check(code is not None, "the console showed no exit code for %s: %r" % (arguments, text))
    # Above the program's own last line Qt may have said something of Wine's
    # display scaling.
    lines = text[:code.start()].strip().splitlines() or [""]
    print("%s: %r" % (" ".join(arguments), lines))
    return lines[-1].strip(), int(code.group(1))


def case_command_line(session, wine, installer, screenshots, **_):
    install(wine, installer)
    shown, code = from_console(wine, "--status")
    check(code == 3 and shown, "--status with no window: exit %d, %r" % (code, shown))

    app = start_program(wine, session)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        wait_for_state(session, window, False, "the window idle at its start", timeout=30)

        asked = time.time()
        shown, code = from_console(wine, "--in", "2m")
        answered = time.time()
        check(code == 0, "--in 2m: exit %d, %r" % (code, shown))
        armed = wait_for_state(session, window, True, "the window armed by --in 2m")
        save(armed, screenshots, "windows-command-line-armed.png")

        shown, code = from_console(wine, "--status")
        status = STATUS_LINE.match(shown)
        check(code == 0 and status is not None, "--status armed: exit %d, %r" % (code, shown))
        moment = time.mktime(time.strptime(status.group(1), "%Y-%m-%d %H:%M:%S"))
        # Two minutes from the next whole second after the later start read
        # its clock, which it did between its launch and its answer: however
        # long Wine takes to start it, the moment lies in that span.
        check(math.floor(asked) <= moment - 120 <= math.floor(answered) + 1,
              "--in 2m armed %s, not two minutes after a second between %.1f and %.1f"
              % (status.group(1), asked, answered))

        shown, code = from_console(wine, "--stop")
        check(code == 0, "--stop: exit %d, %r (the window's program %s)"
              % (code, shown, "runs" if app.poll() is None else "ended with %s" % app.poll()))
        wait_for_state(session, window, False, "the window idle after --stop")
        shown, code = from_console(wine, "--status")
        check(code == 1 and shown == "idle", "--status idle: exit %d, %r" % (code, shown))
        check(app.poll() is None, "the program ended")
    finally:
        stop_program(app)


# Each action from the command line, the call it makes and its first arguments;
# restart last, since Wine ends the session it is asked to restart.
ACTION_CALLS = (
    ("suspend", "suspends", "SetSuspendState", [0, 0, 0]),
    ("hibernate", "hibernates", "SetSuspendState", [1, 0, 0]),
    ("lock", "locks", "LockWorkStation", []),
    ("reboot", "restarts", "ExitWindowsEx", [EWX_REBOOT]),
)
ACTION_FUNCTIONS = {function for _, _, function, _ in ACTION_CALLS}


def action_calls(trace_path, raw_to_wall):
    with open(trace_path, errors="replace") as trace:
        return [call for call in relay_calls(trace.read(), raw_to_wall)
                if call[2] in ACTION_FUNCTIONS]


def case_actions(session, wine, installer, screenshots, **_):
    install(wine, installer)
    trace_path = os.path.join(session.dir, "relay.log")
    raw_to_wall = raw_to_wall_offset()
    app = start_program(wine, session, trace_path)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        wait_for_state(session, window, False, "the window idle at its start", timeout=30)
        for seen, (name, verb, function, expected) in enumerate(ACTION_CALLS):
            shown, code = from_console(wine, "--in", "3s", "--action", name)
            check(code == 0 and shown.startswith("armed: %s at " % verb),
                  "--in 3s --action %s: exit %d, %r" % (name, code, shown))
            deadline = time.time() + 4 + REQUEST_TIMEOUT
            while len(action_calls(trace_path, raw_to_wall)) <= seen:
                if time.time() > deadline:
                    raise Failure("no call for %s (traced: %s)"
                                  % (name, action_calls(trace_path, raw_to_wall)))
                time.sleep(0.05)
            calls = action_calls(trace_path, raw_to_wall)
            check(len(calls) == seen + 1, "not one call for %s: %s" % (name, calls[seen:]))
            _, _, called, arguments = calls[seen]
            values = [int(argument, 16) for argument in arguments if argument.strip()]
            print("%s: %s(%s)" % (name, called, ", ".join(arguments)))
            check(called == function and values[:len(expected)] == expected,
                  "%s called %s(%s), not %s%s" % (name, called, ", ".join(arguments), function,
                                                  expected))
            if name == "lock":
                # Wine has no lock: LockWorkStation fails as not implemented.
                # A refusal is said, and the countdown stays armed with nothing
                # more to happen at that moment.
                desktop.wait_until(lambda: warning_windows(session, window), 10,
                                   "the box that says the lock was refused")
                shown, code = from_console(wine, "--status")
                check(code == 7 and shown.startswith("refused: locks at "),
                      "--status after a refused lock: exit %d, %r" % (code, shown))
                save(session.screenshot(window), screenshots, "windows-after-lock.png")
                # The reboot from a window started anew.
                stop_program(app)
                app = start_program(wine, session, trace_path)
                window = session.wait_for_window("Shut down", timeout=START_TIMEOUT,
                                                 process=app)
                wait_for_state(session, window, False, "the window idle at its start again",
                               timeout=30)
            elif name != "reboot":
                # The session goes on after these, and the countdown is done.
                idle = wait_for_state(session, window, False, "the window idle after " + name)
                save(idle, screenshots, "windows-after-%s.png" % name)
    except Exception:
        with open(trace_path, errors="replace") as trace:
            print("--- program's trace (last lines) ---\n" + "".join(trace.readlines()[-40:]))
        raise
    finally:
        stop_program(app)


CASES = {
    "shutdown": case_shutdown,
    "packages": case_packages,
    "warning": case_warning,
    "two-starts": case_two_starts,
    "early-word": case_early_word,
    "dark": case_dark,
    "high-contrast": case_high_contrast,
    "dpi144": case_dpi144,
    "command-line": case_command_line,
    "actions": case_actions,
}


def command_line():
    parser = desktop.command_line(__doc__)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--screenshots")
    parser.add_argument("--case", choices=sorted(CASES), default="shutdown")
    parser.add_argument("--without-privilege")
    parser.add_argument("installer")
    return parser


def missing_tools(arguments):
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if arguments.case == "warning" and not os.path.exists(desktop.LIBFAKETIME):
        missing.append("libfaketime")
    return missing


def play(arguments):
    prefix = os.path.abspath(arguments.prefix)
    locales = locale_dir(os.path.dirname(prefix))
    zone = desktop.pick_timezone(TIMEZONES, MIDNIGHT_MARGIN)
    with desktop.Session(timezone=zone) as session:
        session.start_display()
        wine = Wine(session, prefix, locales)
        try:
            prepare_prefix(wine)
            launcher = arguments.without_privilege
            CASES[arguments.case](session, wine, os.path.abspath(arguments.installer),
                                  arguments.screenshots,
                                  launcher=os.path.abspath(launcher) if launcher else None)
        finally:
            subprocess.run(["wineserver", "-k"], env=wine.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    sys.exit(desktop.drive(command_line(), missing_tools, play,
                           errors=(subprocess.TimeoutExpired,)))
