#!/usr/bin/python3
"""The packaged Windows program under Wine, on a real X display, driven only by
keyboard and mouse.

Installs the NSIS installer silently (/S) into a Wine prefix of the build's
own, starts the installed shutdown-timer.exe in the en_GB locale (a 24-hour
clock), checks on a screenshot that the window has its size and shows its
controls, types a shutdown time a few seconds ahead into the picker, presses
Alt+G, and checks on Wine's relay trace that the program enables the shutdown
privilege and calls ExitWindowsEx(EWX_SHUTDOWN) in the due second. Wine then
ends the program's session, and with it the program.

Usage: windows_e2e.py --prefix DIR [--screenshots DIR] INSTALLER
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
import desktop  # noqa: E402
from shutdown_e2e import (  # noqa: E402
    SKIP, Failure, check, digits, save, state_problems, HOUR_FIELD)

TOOLS = ("Xvfb", "xdotool", "import", "convert", "wine", "wineboot", "wineserver", "localedef",
         "locale")
LOCALE = "en_GB.UTF-8"

INSTALL_DIR = "Program Files/Shut Down"
EXE = "C:\\Program Files\\Shut Down\\bin\\shutdown-timer.exe"
INSTALLED = ("bin/shutdown-timer.exe", "bin/Qt6Core.dll", "bin/Qt6Gui.dll", "bin/Qt6Widgets.dll",
             "bin/platforms/qwindows.dll", "bin/styles/qwindowsvistastyle.dll",
             "bin/libstdc++-6.dll", "bin/libgcc_s_seh-1.dll", "bin/libwinpthread-1.dll")

START_MENU_ENTRY = "ProgramData/Microsoft/Windows/Start Menu/Programs/Shut Down/Shut Down.lnk"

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
# The tick that asks falls in the second before the typed moment; Wine's
# message loop may deliver it a little late.
EARLIEST = -1.0
LATEST = 0.5
REQUEST_TIMEOUT = LATEST + 10

# Only these calls are traced; every other call runs at full speed.
RELAY_INCLUDE = ("advapi32.LookupPrivilegeValueW;advapi32.AdjustTokenPrivileges;"
                 "user32.ExitWindowsEx")
EWX_SHUTDOWN = 0x1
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


def pick_timezone():
    for zone in TIMEZONES:
        os.environ["TZ"] = zone
        time.tzset()
        local = time.localtime()
        since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
        if MIDNIGHT_MARGIN < since_midnight < 24 * 3600 - MIDNIGHT_MARGIN:
            return zone
    raise Failure("no time zone in %s is away from midnight" % (TIMEZONES,))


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


def install(wine, installer):
    """Installs the package silently, as an administrator's script would."""
    target = wine.drive_c(INSTALL_DIR)
    # A previous run's install is uninstalled by hand: what is checked below
    # must come from this installer.
    shutil.rmtree(target, ignore_errors=True)
    started = time.monotonic()
    wine.run("wine", installer, "/S", timeout=START_TIMEOUT)
    missing = [f for f in INSTALLED if not os.path.isfile(os.path.join(target, f))]
    check(not missing, "the installer did not install %s" % ", ".join(missing))
    check(os.path.isfile(os.path.join(target, "Uninstall.exe")),
          "the installer left no uninstaller")
    check(os.path.isfile(wine.drive_c(START_MENU_ENTRY)), "no Start menu entry")
    print("installed in %.1f s" % (time.monotonic() - started))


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


def scenario(session, wine, installer, screenshots):
    install(wine, installer)

    trace_path = os.path.join(session.dir, "relay.log")
    raw_to_wall = raw_to_wall_offset()
    started = time.time()
    with open(trace_path, "wb") as trace:
        app = subprocess.Popen(
            ["wine", EXE], env=dict(wine.env, WINEDEBUG="+timestamp,+relay"),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=trace,
            preexec_fn=desktop._end_with_parent)
    try:
        window = session.wait_for_window("Shut down", timeout=START_TIMEOUT, process=app)
        print("window after %.1f s" % (time.time() - started))

        # The window as it opens: its client size, Go enabled, Stop greyed,
        # the labels hidden.
        size = window_size(session, window)
        check(size == CLIENT_SIZE, "the window is %d x %d, not %d x %d" % (size + CLIENT_SIZE))
        problems = []

        def idle_shown():
            nonlocal problems
            image = session.screenshot(window)
            problems = state_problems(image, armed=False)
            return image if not problems else None

        try:
            idle = desktop.wait_until(idle_shown, 30, "the window's controls", interval=0.2)
        except desktop.SessionError as error:
            raise Failure("the window does not show its controls: %s"
                          % ("; ".join(problems) or error))
        save(idle, screenshots, "windows-idle.png")

        # A person clicks into the hour of the shutdown time, types the time
        # and presses Alt+G.
        session.focus(window)
        session.click(window, *HOUR_FIELD, count=2)
        due = int(time.time()) + LEAD
        session.type(digits(due))
        session.key("alt+g")

        def armed_shown():
            nonlocal problems
            image = session.screenshot(window)
            problems = state_problems(image, armed=True)
            return image if not problems else None

        try:
            armed = desktop.wait_until(armed_shown, 10, "the window armed", interval=0.1)
        except desktop.SessionError as error:
            raise Failure("Go did not arm: %s" % ("; ".join(problems) or error))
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
        if app.poll() is None:
            app.terminate()
            app.wait(10)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--screenshots")
    parser.add_argument("installer")
    arguments = parser.parse_args()

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    prefix = os.path.abspath(arguments.prefix)
    try:
        locales = locale_dir(os.path.dirname(prefix))
        zone = pick_timezone()
        with desktop.Session(timezone=zone) as session:
            session.start_display()
            wine = Wine(session, prefix, locales)
            try:
                prepare_prefix(wine)
                scenario(session, wine, os.path.abspath(arguments.installer),
                         arguments.screenshots)
            finally:
                subprocess.run(["wineserver", "-k"], env=wine.env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except (Failure, desktop.SessionError, subprocess.TimeoutExpired) as error:
        print("FAILED: %s" % error)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
