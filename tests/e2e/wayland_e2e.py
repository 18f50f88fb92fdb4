#!/usr/bin/python3
"""The program's warning window on a real Wayland compositor: sway, headless.

With no notification server on the session bus, the program warns with a
window of its own. On sway, with another program (wev) holding the keyboard,
a script arms the running window a little over a minute ahead; the checks
read sway's tree (swaymsg -t get_tree):

- the warning window floats, as sway floats a window whose smallest and
  largest sizes are the same: its fixed size reached the compositor;
- sway, as it comes, gives every new window the keyboard (xdg-shell lets no
  program ask otherwise): keys typed on, meant for the other program, land in
  the warning and press none of its buttons; the countdown stays armed;
- with the rule sway offers for that, no_focus for the program's floating
  windows, the keyboard stays with the other program, where every key typed
  lands; another window floated over the warning is covered again by the last
  warning a minute before the moment, which comes as a new window (a new
  container) above all others;
- --stop takes the warning away;
- with ACTIVATION_TOKEN_PROGRAM (the test's own, which asks sway for a token
  as a launcher does): a later start without a token leaves the keyboard
  where it is, and --in from a launcher, with the token sway gave, arms the
  running window and brings it forward: it has the keyboard.

sway does not run as root: as root, the compositor, the buses and the
program run as nobody (setpriv), in a runtime directory of the test's own.
Exits with 77 where sway, wev, wtype or setpriv is missing.

With SHUTDOWN_E2E_SCREENSHOTS set to a directory, saves the screen with the last warning there (grim) as
warning-window-wayland.png.
"""

import json
import math
import os
import re
import shutil
import subprocess
import sys
import time

import dbus

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
import desktop  # noqa: E402
from desktop import Failure, check  # noqa: E402

NOBODY = 65534
TOOLS = ("sway", "swaymsg", "wev", "wtype", "dbus-daemon")
# The first warning comes at once, the last a minute before the moment.
LEAD = 64
LAST_WARNING = 60
WARNING_TITLE = "Shut Down"
# What the person types into the other program while the warnings come; and
# into the warning itself where it has the keyboard: the keys that press a
# focused or default button, and the access keys of its buttons.
TYPED_BEFORE = "before"
TYPED_DURING = "during"
# Seconds from one key typed to the next.
KEY_INTERVAL = 0.1
PRESSING_KEYS = (["-k", "Return"], ["-k", "KP_Enter"], ["-k", "space"], ["s"],
                 ["-M", "alt", "s", "-m", "alt"], ["-M", "alt", "1", "-m", "alt"],
                 ["-k", "Escape"])
# A window that comes forward with a token gets the keyboard, not just a mark.
SWAY_CONFIG = """output HEADLESS-1 resolution 1024x768
focus_on_window_activation focus
"""
# The rule a sway user adds so that no window of the program's that floats,
# its warning, takes the keyboard.
NO_FOCUS = 'no_focus [app_id="^shutdown-timer$" floating]'


class SwaySession(desktop.Session):
    """A private desktop on sway, headless: the compositor, the buses, the
    stand-in login manager and every program run as one user, nobody where
    the test runs as root."""

    # The test itself reaches the buses from its own user.
    bus_config = desktop.BUS_CONFIG.replace(
        '<policy context="default">', '<policy context="default">\n    <allow user="*"/>')

    def __init__(self):
        super().__init__()
        self.uid = NOBODY if os.geteuid() == 0 else os.geteuid()
        for path in (self.dir, self.runtime_dir, self.home):
            os.chown(path, self.uid, self.uid)
        self.wayland_display = None
        self.sway_socket = None

    def as_user(self, argv):
        if os.geteuid() != 0:
            return list(argv)
        return ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.uid,
                "--clear-groups", *argv]

    def start(self, name, argv, env=None, **popen):
        return super().start(name, self.as_user(argv), env=env, **popen)

    def run_as_user(self, *argv, env=None, timeout=desktop.COMMAND_TIMEOUT):
        return subprocess.run(self.as_user(argv), env=env or self.environment(),
                              capture_output=True, text=True, timeout=timeout)

    def environment(self, **extra):
        env = super().environment(**extra)
        env.pop("DISPLAY", None)
        env.update(QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland")
        if self.wayland_display:
            env.update(WAYLAND_DISPLAY=self.wayland_display, SWAYSOCK=self.sway_socket)
        env.update(extra)
        return env

    def start_compositor(self):
        config = os.path.join(self.dir, "sway.conf")
        with open(config, "w") as out:
            out.write(SWAY_CONFIG)
        env = self.environment(WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                               WLR_LIBINPUT_NO_DEVICES="1")
        sway = self.start("sway", ["sway", "-c", config], env=env)

        def ready():
            if sway.poll() is not None:
                raise desktop.SessionError("sway exited: " + self.output_of(sway))
            names = os.listdir(self.runtime_dir)
            displays = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
            sockets = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
            return (displays[0], sockets[0]) if displays and sockets else None

        display, socket = desktop.wait_until(ready, desktop.START_TIMEOUT, "sway to listen")
        self.wayland_display = display
        self.sway_socket = os.path.join(self.runtime_dir, socket)
        desktop.wait_until(lambda: self.run_as_user("swaymsg", "-t", "get_version").returncode == 0,
                           desktop.START_TIMEOUT, "sway to answer")

    def sway(self, command):
        result = self.run_as_user("swaymsg", command)
        if result.returncode != 0:
            raise desktop.SessionError("swaymsg %r: %s %s" % (command, result.stdout, result.stderr))

    def tree(self):
        result = self.run_as_user("swaymsg", "-r", "-t", "get_tree")
        if result.returncode != 0:
            raise desktop.SessionError("swaymsg get_tree: " + result.stderr)
        return json.loads(result.stdout)

    def type(self, *arguments):
        result = self.run_as_user("wtype", "-d", "40", *arguments)
        if result.returncode != 0:
            raise desktop.SessionError("wtype failed: " + result.stderr)


def views(node, floating=False):
    """Every window in the tree below node: (node, floating), in sway's order,
    which for floating windows is their stacking order, the topmost last."""
    if node.get("type") in ("con", "floating_con") and node.get("pid"):
        yield node, floating
    for child in node.get("nodes", []):
        yield from views(child, floating)
    for child in node.get("floating_nodes", []):
        yield from views(child, True)


def windows_in(tree):
    """The windows in tree, as a failure tells them."""
    return ", ".join("%d %r%s%s" % (node["id"], node.get("name"), " floating" if floating else "",
                                    " focused" if node.get("focused") else "")
                     for node, floating in views(tree))


def focused(tree):
    return next((node for node, _ in views(tree) if node.get("focused")), None)


def warnings_of(tree, app):
    return [(node, floating) for node, floating in views(tree)
            if node.get("pid") == app.pid and node.get("name") == WARNING_TITLE]


def wait_for_warning(session, app, other_than=None, timeout=10):
    def found():
        check(app.poll() is None, "the program exited: " + session.output_of(app))
        shown = warnings_of(session.tree(), app)
        check(len(shown) <= 1, "more than one warning window: %s" % shown)
        return shown[0] if shown and shown[0][0]["id"] != other_than else None

    try:
        return desktop.wait_until(found, timeout, "the warning window", interval=0.05)
    except desktop.SessionError:
        raise Failure("no new warning window in sway's tree: %s" % windows_in(session.tree()))


def command(session, program, *arguments, env=None):
    result = session.run_as_user(program, *arguments, env=env)
    return result.returncode, result.stdout, result.stderr


def typed_keys(session, other):
    """The characters the other program received, in order (wev prints each
    key's press with its text and its release with none)."""
    return "".join(re.findall(r"utf8: '(.)'", session.output_of(other)))


def settled(session, other, attempts=5):
    """Types a key into the other program until one lands there."""
    for _ in range(attempts):
        landed = typed_keys(session, other)
        session.type(".")
        try:
            desktop.wait_until(lambda: typed_keys(session, other) != landed, 1,
                               "a key to land", interval=0.05)
            return
        except desktop.SessionError:
            pass
    raise Failure("no key typed lands in the other program: %r" % typed_keys(session, other))


def arm(session, program):
    code, output, error = command(session, program, "--in", "%ds" % LEAD)
    check(code == 0, "--in %ds exited with %d: %r %r" % (LEAD, code, output, error))
    return time.time() + LEAD


def scenario_launcher(session, app, program, token_program, other):
    """Later starts, with a launcher's token and without one."""
    session.sway('[pid=%d] focus' % other.pid)
    code, _, error = command(session, program)
    check(code == 0, "a later start exited with %d: %r" % (code, error))
    time.sleep(1)
    holder = focused(session.tree())
    check(holder is not None and holder.get("pid") == other.pid,
          "a later start without a token took the keyboard to %r" % (holder or {}).get("name"))

    result = session.run_as_user(token_program, "shutdown-timer")
    check(result.returncode == 0 and result.stdout.strip(),
          "no activation token from sway: %d %r" % (result.returncode, result.stderr))
    env = session.environment(XDG_ACTIVATION_TOKEN=result.stdout.strip())
    code, output, error = command(session, program, "--in", "5m", env=env)
    check(code == 0 and output.startswith("armed:"),
          "--in 5m from a launcher: %d %r %r" % (code, output, error))

    def main_window_focused():
        holder = focused(session.tree())
        return holder is not None and holder.get("pid") == app.pid

    try:
        desktop.wait_until(main_window_focused, 10, "the running window to come forward")
    except desktop.SessionError:
        raise Failure("--in from a launcher left the keyboard with %r"
                      % (focused(session.tree()) or {}).get("name"))
    print("--in 5m from a launcher brought the running window forward")
    code, output, _ = command(session, program, "--stop")
    check(code == 0 and output.strip() == "idle", "--stop: %d %r" % (code, output))


def choose_in_tray_menu(session, item, label):
    """Clicks an entry of a tray item's menu, as a panel does over dbusmenu."""
    path = session.tray_property(item, "Menu")
    menu = session.bus_object(item, path)
    _, layout = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
    for child in layout[2]:
        if str(child[1].get("label", "")).replace("&", "") == label:
            menu.Event(child[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
                       dbus_interface="com.canonical.dbusmenu")
            return
    raise Failure("no %r in the tray menu" % label)


def scenario_tray(session, app, token_program, other):
    """The tray's Show, from the menu (no token) and from a click that
    carries the panel's token, brings the window forward."""
    session.start_status_notifier_watcher()
    item = desktop.wait_until(session.tray_items, 10, "the tray icon to register")[0]

    def holder_is(pid):
        holder = focused(session.tree())
        return holder is not None and holder.get("pid") == pid

    session.sway('[pid=%d] focus' % other.pid)
    desktop.wait_until(lambda: holder_is(other.pid), 10, "wev to have the keyboard")
    choose_in_tray_menu(session, item, "Show")
    try:
        desktop.wait_until(lambda: holder_is(app.pid), 10, "Show to bring the window forward")
    except desktop.SessionError:
        raise Failure("Show in the tray menu left the keyboard with %r"
                      % (focused(session.tree()) or {}).get("name"))
    print("Show in the tray menu brought the window forward")

    def give_wev_the_keyboard():
        # As a person clicks it again where the first click went astray.
        session.sway('[pid=%d] focus' % other.pid)
        return holder_is(other.pid)

    desktop.wait_until(give_wev_the_keyboard, 10, "wev to have the keyboard", interval=0.5)
    result = session.run_as_user(token_program, "shutdown-timer")
    check(result.returncode == 0 and result.stdout.strip(),
          "no activation token from sway: %d %r" % (result.returncode, result.stderr))
    tray = session.bus_object(item, "/StatusNotifierItem")
    tray.ProvideXdgActivationToken(result.stdout.strip(),
                                   dbus_interface="org.kde.StatusNotifierItem")
    tray.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
    try:
        desktop.wait_until(lambda: holder_is(app.pid), 10, "a tray click to bring the window")
    except desktop.SessionError:
        raise Failure("a tray click with the panel's token left the keyboard with %r"
                      % (focused(session.tree()) or {}).get("name"))
    print("a tray click with the panel's token brought the window forward")


def scenario(session, app, program, screenshots, token_program=None):
    # The program's own window, then another program's, which has the keyboard.
    desktop.wait_until(lambda: any(node.get("pid") == app.pid for node, _ in
                                   views(session.tree())), desktop.START_TIMEOUT,
                       "the program's window")
    other = session.start("wev", ["stdbuf", "-oL", "wev"], env=session.environment())
    desktop.wait_until(lambda: (focused(session.tree()) or {}).get("pid") == other.pid,
                       desktop.START_TIMEOUT, "the other program to have the keyboard")
    session.type(TYPED_BEFORE)
    desktop.wait_until(lambda: typed_keys(session, other) == TYPED_BEFORE, 10,
                       "the keys typed into the other program")

    # As sway comes: the warning floats, and sway gives it the keyboard.
    arm(session, program)
    warning, floating = wait_for_warning(session, app)
    rect = warning["rect"]
    print("the warning: container %d, %s, %dx%d at %d,%d" % (
        warning["id"], "floating" if floating else "tiled", rect["width"], rect["height"],
        rect["x"], rect["y"]))
    check(floating, "the warning window is tiled: its fixed size did not reach sway")
    holder = focused(session.tree())
    print("sway gave the keyboard to %r" % (holder or {}).get("name"))
    for keys in PRESSING_KEYS:
        session.type(*keys)
    time.sleep(0.5)
    code, output, _ = command(session, program, "--status")
    check(code == 0 and output.startswith("armed:"),
          "keys typed into the warning changed the countdown: %d %r" % (code, output))
    check(warnings_of(session.tree(), app), "keys typed into the warning closed it")
    code, output, _ = command(session, program, "--stop")
    check(code == 0 and output.strip() == "idle", "--stop: %d %r" % (code, output))
    desktop.wait_until(lambda: not warnings_of(session.tree(), app), 10,
                       "the warning to go at --stop")

    # With sway's rule for it, the warning never takes the keyboard.
    session.sway(NO_FOCUS)
    session.sway('[pid=%d] focus' % other.pid)
    due = arm(session, program)
    first, _ = wait_for_warning(session, app)
    # The person moves the other program's window over the warning.
    session.sway('[pid=%d] floating enable, resize set 600 300, move position 200 200, focus'
                 % other.pid)
    desktop.wait_until(lambda: [n["pid"] for n, f in views(session.tree()) if f][-1] == other.pid,
                       10, "the other program's window over the warning")
    # Moved, it gets the keyboard anew: keys are counted once one lands there.
    settled(session, other)
    before = typed_keys(session, other)
    # At a person's pace, from one keyboard, until after the last warning came.
    keys = math.ceil((due - LAST_WARNING + 4 - time.time()) / KEY_INTERVAL)
    typed = (TYPED_DURING * keys)[:max(keys, len(TYPED_DURING))]
    typist = session.start("wtype", ["wtype", "-d", str(int(KEY_INTERVAL * 1000)), typed],
                           env=session.environment())
    last, floating = wait_for_warning(session, app, other_than=first["id"],
                                      timeout=due - LAST_WARNING + 5 - time.time())
    check(typist.poll() is None, "the typing ended before the last warning came")
    typist.wait(desktop.COMMAND_TIMEOUT)
    tree = session.tree()
    print("the last warning: container %d, the first was %d" % (last["id"], first["id"]))
    check(floating, "the last warning is tiled")
    on_top = [node for node, floating in views(tree) if floating][-1]
    check(on_top["id"] == last["id"],
          "the last warning is not above the other windows: %r is" % on_top.get("name"))
    holder = focused(tree)
    check(holder is not None and holder.get("pid") == other.pid,
          "the keyboard left the other program: %r has it" % (holder or {}).get("name"))
    try:
        desktop.wait_until(lambda: typed_keys(session, other)[len(before):] == typed, 10,
                           "the keys typed during the warnings to land")
    except desktop.SessionError:
        raise Failure("not every key landed in the other program: %r of %r"
                      % (typed_keys(session, other)[len(before):], typed))
    print("the other program kept the keyboard: all %d keys typed there landed" % len(typed))
    if screenshots and shutil.which("grim"):
        os.makedirs(screenshots, exist_ok=True)
        picture = os.path.join(session.runtime_dir, "screen.png")
        result = session.run_as_user("grim", picture)
        check(result.returncode == 0, "grim failed: " + result.stderr)
        shutil.copyfile(picture, os.path.join(screenshots, "warning-window-wayland.png"))

    code, output, _ = command(session, program, "--stop")
    check(code == 0 and output.strip() == "idle", "--stop: %d %r" % (code, output))
    desktop.wait_until(lambda: not warnings_of(session.tree(), app), 10,
                       "the last warning to go at --stop")
    if token_program:
        scenario_launcher(session, app, program, token_program, other)
        scenario_tray(session, app, token_program, other)
    check(not session.power_off_calls(), "PowerOff: %s" % session.power_off_calls())


def missing_tools(arguments=None):
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if os.geteuid() == 0 and shutil.which("setpriv") is None:
        missing.append("setpriv")
    probe = subprocess.run([desktop.PYTHON, "-c", "import dbus, dbusmock"], capture_output=True)
    if probe.returncode != 0:
        missing.append("python3-dbusmock")
    return missing


def runnable(session, path):
    """The program where the session's user can run it: a copy in the
    session's folder where the build tree is closed to that user, as a
    checkout in a private temporary folder is to nobody."""
    if subprocess.run(session.as_user(["test", "-x", path])).returncode == 0:
        return path
    copy = os.path.join(session.dir, os.path.basename(path))
    shutil.copy(path, copy)
    os.chmod(copy, 0o755)
    return copy


def command_line():
    parser = desktop.command_line(__doc__)
    parser.add_argument("program")
    parser.add_argument("activation_token_program", nargs="?")
    return parser


def play(arguments):
    program = os.path.abspath(arguments.program)
    token_program = arguments.activation_token_program
    token_program = os.path.abspath(token_program) if token_program else None
    with SwaySession() as session:
        program = runnable(session, program)
        if token_program:
            token_program = runnable(session, token_program)
        # Every process starts in a folder its user may enter.
        os.chdir(session.dir)
        session.start_compositor()
        session.start_bus()
        session.start_login_manager()
        app = session.start("shutdown-timer", [program], env=session.environment())
        desktop.play_on(session, app, lambda: scenario(
            session, app, program, os.environ.get("SHUTDOWN_E2E_SCREENSHOTS"), token_program))


if __name__ == "__main__":
    sys.exit(desktop.drive(command_line(), missing_tools, play))
