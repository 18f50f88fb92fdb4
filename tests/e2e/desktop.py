"""A private desktop for driving the real program from outside.

Starts a virtual X display (Xvfb), a message bus of its own and a stand-in
login manager (python3-dbusmock's logind template) on it, launches programs
there, and drives their windows with xdotool as a user would: keyboard and
mouse only. Every process started here ends when the session closes, and also
when the Python process that started it dies.

Also the start the drivers share: their command line, the run that skips
where a tool is missing and says passed or FAILED, and the checks; and a
program's wall clock that the test moves on over the minutes in which the
program only counts.

Needs: Xvfb, xdotool, ImageMagick's import, dbus-daemon, python3-dbus and
python3-dbusmock for the system interpreter; libfaketime for a program's clock.
"""

import argparse
import ctypes
import math
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.sax.saxutils

import dbus

PYTHON = "/usr/bin/python3"
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
TOOLS = ("Xvfb", "xdotool", "import", "convert", "xprop", "xwininfo", "xmessage", "dbus-daemon")

# Generous: a loaded two-core machine starts all of this well within it.
START_TIMEOUT = 30.0
COMMAND_TIMEOUT = 30.0

NOTIFICATIONS_NAME = "org.freedesktop.Notifications"
NOTIFICATIONS_PATH = "/org/freedesktop/Notifications"
LOGIN1_NAME = "org.freedesktop.login1"
WATCHER_NAME = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
WATCHER_STAND_IN = "org.example.StatusNotifierWatcherStandIn"
XFCE4_NOTIFYD = "/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd"
LOGIN1_PATH = "/org/freedesktop/login1"
MOCK_INTERFACE = "org.freedesktop.DBus.Mock"


_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _end_with_parent():
    # A test killed by CTest's timeout runs no cleanup; its children then end with it.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


# CTest's SKIP_RETURN_CODE: the machine lacks what the test needs.
SKIP = 77


class SessionError(Exception):
    pass


class Adopted:
    """A process the test did not start itself, such as the window a start
    leaves running in a session of its own, stopped as the test's own are."""

    def __init__(self, pid, args):
        self.pid = pid
        self.args = args
        self.returncode = None

    def poll(self):
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                state = stat.read().rpartition(")")[2].split()[0]
        except OSError:
            state = "gone"
        if state in ("Z", "X", "gone"):
            self.returncode = 0
        return self.returncode

    def terminate(self):
        self._signal(signal.SIGTERM)

    def kill(self):
        self._signal(signal.SIGKILL)

    def wait(self, timeout=None):
        wait_until(lambda: self.poll() is not None, timeout or START_TIMEOUT,
                   "process %d to end" % self.pid, interval=0.05)
        return self.returncode

    def _signal(self, number):
        try:
            os.kill(self.pid, number)
        except ProcessLookupError:
            pass


class Failure(Exception):
    """What the program did is not what the test expects."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def command_line(doc):
    """A parser for a driver's options, whose --help gives the driver's doc."""
    return argparse.ArgumentParser(description=doc,
                                   formatter_class=argparse.RawDescriptionHelpFormatter)


def drive(parser, missing, play, errors=()):
    """A driver's run, as CTest reads it: the exit code SKIP where missing(arguments)
    names what the machine lacks; else play(arguments), then 0 ("passed"), or 1
    ("FAILED: why") where it raised a Failure, a SessionError or one of errors."""
    # CTest ends a test that runs too long with SIGTERM: clean up as on failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    arguments = parser.parse_args()
    lacking = missing(arguments)
    if lacking:
        print("skipped: missing " + ", ".join(lacking))
        return SKIP
    try:
        play(arguments)
    except (Failure, SessionError, *errors) as error:
        print("FAILED: %s" % error)
        return 1
    print("passed")
    return 0


# What a scenario returns that has ended the program itself.
ENDED = object()


def play_on(session, app, scenario):
    """Plays scenario(), which returns the program it leaves running where it
    replaced app, or ENDED; the program's output is printed where the scenario
    fails, and otherwise the program must still run at its end."""
    try:
        app = scenario() or app
    except Exception:
        print("--- program output ---\n" + session.output_of(app))
        raise
    if app is not ENDED:
        check(app.poll() is None, "the program ended by itself")


def missing_tools():
    """What this machine lacks for a session, as Debian package hints."""
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    probe = subprocess.run([PYTHON, "-c", "import dbus, dbusmock"], capture_output=True)
    if probe.returncode != 0:
        missing.append("python3-dbusmock")
    return missing


def pick_timezone(zones, margin):
    """The first of zones whose local time is at least margin seconds away from
    midnight on either side, made this process's zone (TZ): a test that arms
    moments up to margin seconds ahead, or reads its dates from the clock, finds
    them all on today's date there."""
    for zone in zones:
        os.environ["TZ"] = zone
        time.tzset()
        local = time.localtime()
        since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
        if margin < since_midnight < 24 * 3600 - margin:
            return zone
    raise SessionError("no time zone in %s is away from midnight" % (zones,))


def wait_until(condition, timeout, what, interval=0.02):
    """Polls condition until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# How far before each thing to see the program's clock is moved on: a few ticks.
SKIP_LEAD = 5

LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"


class ProgramClock:
    """The program's wall clock, ahead of the real one by whole seconds that the
    test sets while the program runs (libfaketime reads them from a file on
    every call). Its timers keep the real pace, and whole seconds keep its ticks
    where they fall within the second: the program sees the clock move on
    between two ticks, as after the computer slept."""

    def __init__(self, session):
        self.path = os.path.join(session.dir, "faketime")
        self.ahead = 0
        self._write()

    def variables(self):
        """What a program's environment needs for its clock to be this one."""
        return {"LD_PRELOAD": LIBFAKETIME, "FAKETIME_TIMESTAMP_FILE": self.path,
                "FAKETIME_NO_CACHE": "1", "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def environment(self, session):
        return session.environment(**self.variables())

    def now(self):
        return time.time() + self.ahead

    def real(self, moment):
        """When the program's clock shows moment, on the real clock."""
        return moment - self.ahead

    def skip_to(self, moment):
        """Moves the clock on, never back, so that it shows moment SKIP_LEAD seconds
        from now."""
        ahead = math.floor(moment - SKIP_LEAD - time.time())
        if ahead > self.ahead:
            self.ahead = ahead
            self._write()
            print("the program's clock moved on to %d s ahead" % ahead)

    def _write(self):
        # Renamed into place, so that the program never reads half a line.
        with open(self.path + ".new", "w") as file:
            file.write("%+d\n" % self.ahead)
        os.replace(self.path + ".new", self.path)


class Image:
    """A screenshot: 8-bit RGB pixels, addressed in window (client) coordinates."""

    def __init__(self, ppm):
        fields = []
        position = 0
        while len(fields) < 4:
            match = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(ppm, position)
            if match is None:
                raise SessionError("screenshot is not a PPM image")
            fields.append(match.group(2))
            position = match.end()
        if fields[0] != b"P6" or fields[3] != b"255":
            raise SessionError("screenshot is not an 8-bit binary PPM image")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.ppm = ppm
        self._pixels = ppm[position + 1 :]
        if len(self._pixels) < self.width * self.height * 3:
            raise SessionError("screenshot is truncated")

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self._pixels[offset : offset + 3])

    def luminance(self, x, y):
        r, g, b = self.pixel(x, y)
        return (299 * r + 587 * g + 114 * b) // 1000

    def darkest(self, x0, y0, x1, y1):
        """The lowest luminance in the box [x0, x1) x [y0, y1)."""
        return min(self.luminance(x, y) for y in range(y0, y1) for x in range(x0, x1))

    def contrast(self, x, y, background):
        """WCAG's contrast ratio of the pixel to an (r, g, b) background: 1 to 21."""
        def relative(rgb):
            def channel(value):
                value /= 255
                return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
            r, g, b = (channel(v) for v in rgb)
            return 0.2126 * r + 0.7152 * g + 0.0722 * b
        a, b = relative(self.pixel(x, y)), relative(background)
        return (max(a, b) + 0.05) / (min(a, b) + 0.05)

    def best_contrast(self, x0, y0, x1, y1, background):
        """The strongest contrast to background in the box [x0, x1) x [y0, y1)."""
        return max(self.contrast(x, y, background) for y in range(y0, y1) for x in range(x0, x1))

    def ink_pixels(self, x0, y0, x1, y1, background, least=3.0):
        """The pixels in the box that stand out from background, on any colour scheme."""
        return [
            (x, y)
            for y in range(y0, y1)
            for x in range(x0, x1)
            if self.contrast(x, y, background) >= least
        ]

    def dark_pixels(self, x0, y0, x1, y1, threshold=90):
        return [
            (x, y)
            for y in range(y0, y1)
            for x in range(x0, x1)
            if self.luminance(x, y) < threshold
        ]

    def save_png(self, path):
        subprocess.run(
            ["convert", "ppm:-", "png:" + path], input=self.ppm, check=True,
            timeout=COMMAND_TIMEOUT)


class Session:
    """One private desktop: display, bus, stand-in login manager and programs."""

    bus_config = BUS_CONFIG

    def __init__(self, timezone="Europe/Berlin"):
        self.dir = tempfile.mkdtemp(prefix="shutdown-desktop-")
        self.timezone = timezone
        self.display = None
        self.bus_address = None
        self._processes = []  # (name, Popen), in start order
        self._logs = {}
        self._bus = None
        self._monitor = None
        self.runtime_dir = os.path.join(self.dir, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        self.home = os.path.join(self.dir, "home")
        os.mkdir(self.home, 0o700)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # ---- processes -------------------------------------------------------

    def start(self, name, argv, env=None, **popen):
        log_path = os.path.join(self.dir, name + ".log")
        log = open(log_path, "wb")
        try:
            process = subprocess.Popen(
                argv, env=env, stdin=subprocess.DEVNULL,
                stdout=popen.pop("stdout", log), stderr=log,
                preexec_fn=_end_with_parent, **popen)
        finally:
            log.close()
        self._processes.append((name, process))
        self._logs[process.pid] = log_path
        return process

    def adopt(self, name, pid, args):
        """The process pid, stopped with the session's own; its output is not kept."""
        process = Adopted(pid, args)
        self._processes.append((name, process))
        return process

    def stop(self, process, timeout=5.0):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout)
        self._processes = [(n, p) for n, p in self._processes if p is not process]

    def output_of(self, process):
        path = self._logs.get(process.pid)
        if not path or not os.path.exists(path):
            return ""
        with open(path, "rb") as log:
            return log.read().decode(errors="replace")

    def close(self):
        for name, process in reversed(self._processes):
            try:
                self.stop(process)
            except Exception as error:  # keep ending the others
                print(f"could not stop {name}: {error}")
        self._processes = []
        if os.environ.get("SHUTDOWN_DESKTOP_KEEP"):
            print("session files kept in", self.dir)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def environment(self, **extra):
        """The environment of a program on this desktop: its display and bus (if
        one was started) only."""
        env = {
            key: value for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "XDG_", "QT_", "WAYLAND", "DISPLAY", "XAUTHORITY",
                                   "DESKTOP_SESSION", "KDE_", "GNOME_"))
        }
        env.update({
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "TZ": self.timezone,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        if self.bus_address:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.bus_address
            # Anything that looks for a session bus finds this one, never the user's.
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.update(extra)
        return env

    # ---- display, bus, login manager -------------------------------------

    def start_display(self):
        read_end, write_end = os.pipe()
        try:
            self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                "1024x768x24", "-nolisten", "tcp", "-dpi", "96", "-noreset"],
                       pass_fds=(write_end,))
        finally:
            os.close(write_end)
        try:
            number = self._read_line(read_end, "Xvfb to report its display number")
        finally:
            os.close(read_end)
        self.display = ":" + number
        return self.display

    def start_bus(self):
        socket = os.path.join(self.dir, "bus")
        # A configuration of the session's own: the one user may own and call
        # anything, and the bus starts no service installed on the machine (a
        # notification server among them), as the stock configuration would.
        config = os.path.join(self.dir, "bus.conf")
        with open(config, "w") as out:
            out.write(self.bus_config % xml.sax.saxutils.escape("unix:path=" + socket))
        daemon = self.start("dbus-daemon", ["dbus-daemon", "--config-file=" + config,
                                            "--nofork", "--print-address=1"],
                            stdout=subprocess.PIPE)
        # The daemon prints its address once it listens.
        self.bus_address = self._read_line(daemon.stdout.fileno(), "dbus-daemon's address")
        self._bus = dbus.bus.BusConnection(self.bus_address)
        return self.bus_address

    def start_login_manager(self):
        """The stand-in systemd-logind; it logs every call with its arrival time."""
        self.login_log = os.path.join(self.dir, "login1-calls.log")
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.bus_address,
                   DBUS_SESSION_BUS_ADDRESS=self.bus_address)
        mock = self.start("login1", [PYTHON, "-m", "dbusmock", "--system", "-l", self.login_log,
                                     "--template", "logind"], env=env)

        def ready():
            if mock.poll() is not None:
                raise SessionError("the stand-in login manager exited: " + self.output_of(mock))
            return self._bus.name_has_owner(LOGIN1_NAME)

        wait_until(ready, START_TIMEOUT, "the stand-in login manager")

    def start_notification_server(self):
        """A stand-in notification server (dbusmock's notification_daemon) on
        the same bus, which is also the programs' session bus here."""
        self.notifications_log = os.path.join(self.dir, "notifications-calls.log")
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.bus_address)
        mock = self.start("notifications", [PYTHON, "-m", "dbusmock", "-l",
                                            self.notifications_log, "--template",
                                            "notification_daemon"], env=env)

        def ready():
            if mock.poll() is not None:
                raise SessionError("the stand-in notification server exited: "
                                   + self.output_of(mock))
            return self._bus.name_has_owner(NOTIFICATIONS_NAME)

        wait_until(ready, START_TIMEOUT, "the stand-in notification server")

    def start_desktop_notification_server(self):
        """Debian's xfce4-notifyd, a real notification server, on this bus and
        display: it draws each notification as a window of its own, with a
        button for each action."""
        env = self.environment(NO_AT_BRIDGE="1")
        server = self.start("xfce4-notifyd", [XFCE4_NOTIFYD], env=env)

        def ready():
            if server.poll() is not None:
                raise SessionError("xfce4-notifyd exited: " + self.output_of(server))
            return self._bus.name_has_owner(NOTIFICATIONS_NAME)

        wait_until(ready, START_TIMEOUT, "xfce4-notifyd")

    def start_bus_monitor(self, *rules):
        """Records what is said on this bus that matches the rules: by default,
        what is said to and by the notification server."""
        rules = rules or ("type='method_call',interface='org.freedesktop.Notifications'",
                          "type='signal',interface='org.freedesktop.Notifications'")
        self._monitor = self.start("bus-monitor", [
            "dbus-monitor", "--address", self.bus_address, *rules])

    def start_status_notifier_watcher(self):
        """A stand-in org.kde.StatusNotifierWatcher with a host registered, as a
        desktop with a system tray has: Qt then shows a tray icon as a
        StatusNotifierItem, which registers itself here. As a panel does, it
        takes the watcher's name only once it answers."""
        # A log of each watcher's own: one that replaces another hears anew.
        self._watchers = getattr(self, "_watchers", 0) + 1
        self.watcher_log = os.path.join(self.dir, "watcher-calls-%d.log" % self._watchers)
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.bus_address)
        mock = self._watcher = self.start("watcher-%d" % self._watchers, [
            PYTHON, "-m", "dbusmock", "-l", self.watcher_log, WATCHER_STAND_IN, WATCHER_PATH,
            WATCHER_NAME], env=env)

        def ready():
            if mock.poll() is not None:
                raise SessionError("the stand-in tray watcher exited: " + self.output_of(mock))
            return self._bus.name_has_owner(WATCHER_STAND_IN)

        wait_until(ready, START_TIMEOUT, "the stand-in tray watcher")
        watcher = self._bus.get_object(WATCHER_STAND_IN, WATCHER_PATH)
        watcher.AddMethod("", "RegisterStatusNotifierItem", "s", "", "",
                          dbus_interface=MOCK_INTERFACE)
        watcher.AddMethod("", "RegisterStatusNotifierHost", "s", "", "",
                          dbus_interface=MOCK_INTERFACE)
        watcher.AddProperties("", {
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
            "RegisteredStatusNotifierItems": dbus.Array([], signature="s"),
        }, dbus_interface=MOCK_INTERFACE)
        watcher.AddMethod("", "TakeWatcherName", "", "",
                          "self.watcher_name = dbus.service.BusName(%r, self.connection)"
                          % WATCHER_NAME, dbus_interface=MOCK_INTERFACE)
        watcher.TakeWatcherName(dbus_interface=WATCHER_NAME)
        wait_until(lambda: self._bus.name_has_owner(WATCHER_NAME), START_TIMEOUT,
                   "the stand-in to take the tray watcher's name")

    def stop_status_notifier_watcher(self):
        """Ends the stand-in tray watcher, as a panel that quits, and waits
        for its name to be free."""
        self.stop(self._watcher)
        wait_until(lambda: not self._bus.name_has_owner(WATCHER_NAME), START_TIMEOUT,
                   "the stand-in tray watcher to go")

    def tray_items(self):
        """The service names of the tray items registered with the watcher."""
        items = []
        try:
            with open(self.watcher_log) as log:
                for line in log:
                    fields = line.split()
                    if len(fields) >= 3 and fields[1] == "RegisterStatusNotifierItem":
                        items.append(fields[2].strip('"'))
        except FileNotFoundError:
            pass
        return items

    def tray_tooltip(self, item):
        """The tooltip of a tray item: its title and text, joined by a new line
        where both are set."""
        tooltip = self._bus.get_object(item, "/StatusNotifierItem").Get(
            "org.kde.StatusNotifierItem", "ToolTip",
            dbus_interface="org.freedesktop.DBus.Properties")
        return "\n".join(str(part) for part in tooltip[2:] if str(part))

    def bus_object(self, name, path):
        """An object on the session bus, to call as the test."""
        return self._bus.get_object(name, path)

    def tray_property(self, item, name):
        """A property of a tray item."""
        return self._bus.get_object(item, "/StatusNotifierItem").Get(
            "org.kde.StatusNotifierItem", name,
            dbus_interface="org.freedesktop.DBus.Properties")

    def tray_title(self, item):
        """The title a panel lists a tray item by."""
        return str(self._bus.get_object(item, "/StatusNotifierItem").Get(
            "org.kde.StatusNotifierItem", "Title",
            dbus_interface="org.freedesktop.DBus.Properties"))

    def monitored(self, member):
        """[(time, [arguments as dbus-monitor prints them, one a line])] of every
        call or signal named member that the monitor saw, oldest first."""
        found = []
        current = None
        for line in self.output_of(self._monitor).splitlines():
            if not line.startswith(" "):
                header = re.match(r"(method call|signal) time=([0-9.]+) .*; member=(\w+)$", line)
                current = [] if header and header.group(3) == member else None
                if current is not None:
                    found.append((float(header.group(2)), current))
            elif current is not None:
                current.append(line.strip())
        return found

    def notification_windows(self):
        """The windows xfce4-notifyd shows now."""
        result = self.xdotool("search", "--onlyvisible", "--class", "xfce4-notifyd")
        return [int(window) for window in result.stdout.split()]

    def _notifications(self):
        return self._bus.get_object(NOTIFICATIONS_NAME, NOTIFICATIONS_PATH, introspect=False)

    def notifications(self):
        """[(arrival, id, arguments of Notify)], oldest first; arrival in seconds
        since the epoch, id as the stand-in gave it."""
        calls = self._notifications().GetMethodCalls("Notify", dbus_interface=MOCK_INTERFACE)
        # The call log has whole seconds; the log file has each arrival to the millisecond.
        arrivals = self._logged_arrivals(self.notifications_log, "Notify")
        found, next_id = [], 1
        for arrival, (_, arguments) in zip(arrivals, calls):
            replaces = int(arguments[1])
            if replaces:
                found.append((arrival, replaces, arguments))
            else:
                found.append((arrival, next_id, arguments))
                next_id += 1
        return found

    def closed_notifications(self):
        calls = self._notifications().GetMethodCalls("CloseNotification",
                                                     dbus_interface=MOCK_INTERFACE)
        return [int(arguments[0]) for _, arguments in calls]

    def invoke_action(self, notification_id, key):
        """The person chooses the action key on the notification, as a server reports it."""
        self._notifications().EmitSignal(
            "", "ActionInvoked", "us",
            dbus.Array([dbus.UInt32(notification_id), dbus.String(key)], signature="v"),
            signature="sssav", dbus_interface=MOCK_INTERFACE)

    @staticmethod
    def _logged_arrivals(path, method):
        arrivals = []
        try:
            with open(path) as log:
                for line in log:
                    fields = line.split(" ", 2)
                    if len(fields) >= 2 and fields[1] == method:
                        arrivals.append(float(fields[0]))
        except FileNotFoundError:
            pass
        return arrivals

    def set_power_off(self, code):
        """Replaces the stand-in's PowerOff(b) with Python code run on each call."""
        self._bus.get_object(LOGIN1_NAME, LOGIN1_PATH, introspect=False).AddMethod(
            "", "PowerOff", "b", "", code, dbus_interface=MOCK_INTERFACE)

    def set_can_power_off(self, answer):
        """What the stand-in answers to CanPowerOff: "yes", "no", "na", "challenge"."""
        self._bus.get_object(LOGIN1_NAME, LOGIN1_PATH, introspect=False).AddMethod(
            "", "CanPowerOff", "", "s", "ret = %r" % answer, dbus_interface=MOCK_INTERFACE)

    def refuse_power_off(self, message):
        self.set_power_off(
            "raise dbus.exceptions.DBusException(%r, "
            "name='org.freedesktop.DBus.Error.AccessDenied')" % message)

    def power_off_calls(self):
        """[(arrival, interactive)], oldest first; arrival in seconds since the epoch."""
        calls = []
        try:
            with open(self.login_log) as log:
                for line in log:
                    # dbusmock logs each call on arrival: "<epoch seconds> PowerOff True".
                    fields = line.split()
                    if len(fields) == 3 and fields[1] == "PowerOff":
                        calls.append((float(fields[0]), fields[2] == "True"))
        except FileNotFoundError:
            pass
        return calls

    def _read_line(self, fd, what):
        deadline = time.monotonic() + START_TIMEOUT
        data = b""
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise SessionError("timed out waiting for " + what)
            ready, _, _ = select.select([fd], [], [], remaining)
            if ready:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise SessionError(what + ": the process ended")
                data += chunk
        return data.decode().strip()

    # ---- windows ---------------------------------------------------------

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                                env=self.environment(), timeout=COMMAND_TIMEOUT)
        return result

    def windows(self, title, pid=None):
        """Shown windows titled exactly title (xdotool alone ignores case)."""
        arguments = ["search", "--onlyvisible"]
        if pid is not None:
            arguments += ["--pid", str(pid)]
        result = self.xdotool(*arguments, "--name", "^" + re.escape(title) + "$")
        found = []
        for window in result.stdout.split():
            name = self.xdotool("getwindowname", window)
            if name.returncode == 0 and name.stdout.rstrip("\n") == title:
                found.append(int(window))
        return found

    def wait_for_window(self, title, pid=None, timeout=START_TIMEOUT, process=None):
        def found():
            if process is not None and process.poll() is not None:
                raise SessionError(f"the program exited with {process.returncode}: "
                                   + self.output_of(process))
            windows = self.windows(title, pid)
            return windows[0] if windows else None

        return wait_until(found, timeout, f"a window titled {title!r}", interval=0.05)

    def wait_for_no_window(self, title, pid=None, timeout=START_TIMEOUT):
        wait_until(lambda: not self.windows(title, pid), timeout,
                   f"the window titled {title!r} to go")

    def focus(self, window):
        """Gives the window the keyboard focus, as clicking on it would under a window manager."""
        result = self.xdotool("windowfocus", "--sync", str(window))
        if result.returncode != 0:
            raise SessionError("could not focus the window: " + result.stderr)

    def key(self, *keys):
        result = self.xdotool("key", "--delay", "40", *keys)
        if result.returncode != 0:
            raise SessionError("xdotool key failed: " + result.stderr)

    def type(self, text, delay_ms=40):
        result = self.xdotool("type", "--delay", str(delay_ms), text)
        if result.returncode != 0:
            raise SessionError("xdotool type failed: " + result.stderr)

    def click(self, window, x, y, count=1):
        result = self.xdotool("mousemove", "--window", str(window), str(x), str(y),
                              "click", "--repeat", str(count), "--delay", "60", "1")
        if result.returncode != 0:
            raise SessionError("xdotool click failed: " + result.stderr)

    def move(self, window, x, y):
        result = self.xdotool("windowmove", "--sync", str(window), str(x), str(y))
        if result.returncode != 0:
            raise SessionError("xdotool windowmove failed: " + result.stderr)

    def screenshot(self, window):
        result = subprocess.run(
            ["import", "-silent", "-window", str(window), "-depth", "8", "ppm:-"],
            capture_output=True, env=self.environment(), timeout=COMMAND_TIMEOUT)
        if result.returncode != 0:
            raise SessionError("import failed: " + result.stderr.decode(errors="replace"))
        return Image(result.stdout)

    def stacking(self):
        """The top-level windows, the topmost first."""
        result = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True,
                                text=True, env=self.environment(), timeout=COMMAND_TIMEOUT)
        return [int(match.group(1), 16)
                for match in re.finditer(r"^\s+(0x[0-9a-f]+) ", result.stdout, re.MULTILINE)]

    def property_of(self, window, name):
        result = subprocess.run(["xprop", "-id", str(window), name], capture_output=True,
                                text=True, env=self.environment(), timeout=COMMAND_TIMEOUT)
        return result.stdout
