#!/usr/bin/python3
"""Measures shutdown-timer on a private X display.

It runs under Xvfb with a stand-in systemd-logind (python3-dbusmock) on a
private bus, so no request ever reaches the machine's own login manager.

- start-up and memory, side by side with a floor (a bare Qt label of the
  program's window's size and caption that repaints its text once a second):
  launch to the main window being mapped, and to the first time its content
  covers it (the union of the damage the X server reports for it, XDamage),
  both seen by an X client watching the root window, and the peak resident
  set (VmHWM) two seconds after the map; the programs take turns, run after
  run, so that all of them meet the same load, and each ratio to the floor is
  taken round by round, its spread the quartiles of those;
- CPU time (utime + stime) and voluntary context switches (wake-ups), summed
  over all threads, over a period idle and a period armed for a moment hours
  away; and the wake-ups of windows waiting for each trigger (--when-idle,
  --when-exits, --when-quiet) beside an idle window, all at once, slice by
  slice of a period;
- the ticks' place in the second: every repaint of the window as the X
  server reports it (XDamage), stamped with the server's own clock; for each
  second, the time from the system clock's whole second to the first repaint
  in it; with the machine as it is (in the idle and armed periods above) and
  with every core busy;
- punctuality: countdowns to a moment a few seconds ahead, each in a new
  instance, half of them with every core busy; each PowerOff's arrival in the
  stand-in's log, relative to the chosen moment (its lateness).

With --before, an earlier build is measured the same way in the same run: it
takes its turns in the start-up runs and runs beside the program in the
periods.

Usage: bench.py --program PATH --floor PATH --watcher PATH --window-watcher PATH
                [--before PATH] [--runs N] [--startup-runs N] [--cpu-seconds S]
"""

import argparse
import math
import shlex
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop  # noqa: E402
import shutdown_e2e as e2e  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
LEAD = 4  # seconds between arming and the moment
BUSY_LOOP = "while True: pass"
TIMEZONE = "Europe/Berlin"
SETTLE = 2.0  # seconds after the map at which the peak memory is read
# Repaints closer together than this are one repaint (one flush of the window).
BURST = 0.05
CAPTION = "Shut down"  # the program's window's, which the floor takes too
TRIGGER_SLICES = 6  # the trigger period's slices, each a round of the ratios


def wait(seconds):
    time.sleep(max(0.0, seconds))


class WindowWatcher:
    """Reports when top-level windows get mapped and when their content has
    first covered them (bench/window_watch.c), by the watcher's monotonic clock."""

    def __init__(self, session, path):
        self._process = session.start("window-watch", [path], env=session.environment(),
                                      stdout=subprocess.PIPE)
        if os.read(self._process.stdout.fileno(), 6) != b"ready\n":
            raise desktop.SessionError("the window watcher did not start")
        self._buffer = b""
        self._maps = []  # (monotonic time, window)
        self._paints = []  # (monotonic time, window); the server reuses windows' ids

    def drain(self, timeout=0.0):
        fd = self._process.stdout.fileno()
        end = time.monotonic() + timeout
        while True:
            ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                return
            chunk = os.read(fd, 65536)
            if not chunk:
                return
            self._buffer += chunk
            *lines, self._buffer = self._buffer.split(b"\n")
            for line in lines:
                what, window, stamp = line.decode().split()
                if what == "map":
                    self._maps.append((int(stamp) / 1e9, int(window)))
                else:
                    self._paints.append((int(stamp) / 1e9, int(window)))

    def wait_for_window(self, session, pid, since, timeout=30.0):
        """The first map after since of a window of process pid, and when it
        was first painted over: (map, paint)."""
        deadline = time.monotonic() + timeout
        checked = set()
        mapped = None
        while time.monotonic() < deadline:
            self.drain(0.01)
            for stamp, window in self._maps if mapped is None else ():
                if stamp < since or window in checked:
                    continue
                checked.add(window)
                owner = session.property_of(window, "_NET_WM_PID").rpartition("=")[2]
                if owner.strip() == str(pid):
                    mapped = stamp, window
                    break
            painted = [stamp for stamp, window in self._paints
                       if mapped and window == mapped[1] and stamp >= mapped[0]]
            if painted:
                return mapped[0], painted[0]
        raise desktop.SessionError("no window of process %d was %s" % (
            pid, "painted over" if mapped else "mapped"))


class RepaintWatcher:
    """Every repaint of one window, as the X server reports it."""

    def __init__(self, session, watcher, window):
        self._process = session.start(
            "repaints-%d" % window, [watcher, str(window)], env=session.environment(),
            stdout=subprocess.PIPE)
        self._session = session
        self._buffer = b""
        self.stamps = []  # (server's stamp, arrival), seconds of the system clock
        line = self._process.stdout.readline()
        if line.strip() != b"ready":
            raise desktop.SessionError("the repaint watcher did not start: %r" % line)

    def drain(self):
        fd = self._process.stdout.fileno()
        while select.select([fd], [], [], 0)[0]:
            chunk = os.read(fd, 65536)
            if not chunk:
                break
            self._buffer += chunk
        *lines, self._buffer = self._buffer.split(b"\n")
        for line in lines:
            arrived, _, stamped = line.split()
            self.stamps.append((int(stamped) / 1e9, int(arrived) / 1e9))

    def stop(self):
        self.drain()
        self._session.stop(self._process)


def tick_places(stamps, start, end):
    """For each whole second in [start, end): how long after it the window was
    first repainted, by the server's stamp; seconds without a repaint; seconds
    with more than one."""
    times = sorted(stamp for stamp, _ in stamps)
    delays, skipped, extra = [], 0, 0
    lags = [arrived - stamp for stamp, arrived in stamps]
    for second in range(math.ceil(start), math.floor(end)):
        inside = [t for t in times if second <= t < second + 1]
        if not inside:
            skipped += 1
            continue
        delays.append(inside[0] - second)
        bursts = 1 + sum(1 for a, b in zip(inside, inside[1:]) if b - a > BURST)
        extra += bursts > 1
    return {"delays": delays, "skipped": skipped, "extra": extra,
            "lag": statistics.median(lags) if lags else None}


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def ratio_text(numerators, denominators):
    """The median of the ratios round by round, and their quartiles."""
    ratios = [n / d for n, d in zip(numerators, denominators) if d]
    if not ratios:
        return "–"
    return "%.2f× (%.2f–%.2f)" % (statistics.median(ratios), percentile(ratios, 0.25),
                                  percentile(ratios, 0.75))


class Sample:
    def __init__(self, pid):
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        self.cpu = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
        self.switches = 0
        for tid in os.listdir("/proc/%d/task" % pid):
            try:
                with open("/proc/%d/task/%s/status" % (pid, tid)) as status:
                    for line in status:
                        if line.startswith("voluntary_ctxt_switches"):
                            self.switches += int(line.split()[1])
            except FileNotFoundError:
                pass  # a thread that has just ended
        self.time = time.monotonic()


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


class Program:
    def __init__(self, name, path, runtime_root, arguments=()):
        self.name = name
        self.path = path
        self.runtime_root = runtime_root
        self.arguments = list(arguments)

    def launch(self, session):
        # A runtime directory of each program's own: two builds side by side
        # would otherwise take each other for the session's one window.
        runtime = os.path.join(self.runtime_root, self.name)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        return session.start(self.name, [self.path] + self.arguments,
                             env=session.environment(XDG_RUNTIME_DIR=runtime))

    def launch_shown(self, session):
        """A new instance and its window, once shown."""
        process = self.launch(session)

        def shown():
            if process.poll() is not None:
                raise desktop.SessionError("%s exited: %s" % (self.name,
                                                              session.output_of(process)))
            # xdotool's --pid and --name match either, not both.
            for window in session.windows(CAPTION):
                owner = session.property_of(window, "_NET_WM_PID").rpartition("=")[2]
                if owner.strip() == str(process.pid):
                    return window
            return None

        return process, desktop.wait_until(shown, desktop.START_TIMEOUT, "the window of " +
                                           self.name, interval=0.05)


def window_size(session, program):
    """The width and height of the program's window, once shown."""
    process, window = program.launch_shown(session)
    result = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                            env=session.environment(), timeout=desktop.COMMAND_TIMEOUT)
    session.stop(process)
    fields = dict(line.strip().split(":", 1) for line in result.stdout.splitlines()
                  if line.strip().startswith(("Width:", "Height:")))
    return int(fields["Width"]), int(fields["Height"])


def measure_startup(session, watcher, programs, runs):
    """Launch to map, to the first paint over the window, and peak memory, the
    programs taking turns; the first round only warms the caches."""
    results = {program.name: {"startup": [], "painted": [], "peak_kib": []}
               for program in programs}
    for run in range(runs + 1):
        # Each program goes first as often as it goes last.
        order = programs[run % len(programs):] + programs[:run % len(programs)]
        for program in order:
            watcher.drain()
            launched = time.monotonic()
            process = program.launch(session)
            stamp, painted = watcher.wait_for_window(session, process.pid, launched)
            wait(stamp + SETTLE - time.monotonic())
            peak = peak_memory_kib(process.pid)
            session.stop(process)
            if run > 0:
                results[program.name]["startup"].append(stamp - launched)
                results[program.name]["painted"].append(painted - launched)
                results[program.name]["peak_kib"].append(peak)
    return results


class Load:
    """Every core busy with a plain loop, for as long as the block runs."""

    def __init__(self, session, busy):
        self._session = session
        self._busy = busy
        self._loops = []

    def __enter__(self):
        if self._busy:
            for core in range(os.cpu_count() or 1):
                self._loops.append(self._session.start(
                    "busy-%d" % core, [desktop.PYTHON, "-c", BUSY_LOOP]))
        return self

    def __exit__(self, *exc):
        for loop in self._loops:
            self._session.stop(loop)
        return False


def figures(before, after):
    elapsed = after.time - before.time
    return {"cpu_s": after.cpu - before.cpu,
            "wakeups_per_s": (after.switches - before.switches) / elapsed,
            "seconds": elapsed}


def measure_periods(session, programs, watcher_path, seconds):
    """All programs at once, side by side on the display, each with a watcher
    of its repaints: idle, armed for hours ahead, and armed with every core
    busy."""
    running = []
    for index, program in enumerate(programs):
        process, window = program.launch_shown(session)
        session.move(window, 193 + 200 * index, 107)
        running.append((program, process, window))
    # Unfocused while idle: the caret in the focused hour field blinks, which
    # repaints the window twice a second and wakes the program for it.
    wait(3)  # let start-up work settle

    def period(name, busy):
        watchers = [RepaintWatcher(session, watcher_path, window) for _, _, window in running]
        with Load(session, busy):
            wait(1)
            start = time.time()
            before = [Sample(process.pid) for _, process, _ in running]
            for _ in range(int(seconds)):
                wait(1)
                for watcher in watchers:
                    watcher.drain()
            end = time.time()
            after = [Sample(process.pid) for _, process, _ in running]
        for (program, _, _), watcher, b, a in zip(running, watchers, before, after):
            watcher.stop()
            results[program.name][name] = figures(b, a)
            results[program.name][name]["ticks"] = tick_places(watcher.stamps, start, end)

    results = {program.name: {} for program in programs}
    period("idle", False)
    for program, process, window in running:
        session.focus(window)  # the hour field has the focus on first activation
        e2e.arm(session, window, 2 * 3600, first=True)
    period("armed", False)
    period("armed, all cores busy", True)
    for program, process, window in running:
        results[program.name]["peak_kib"] = peak_memory_kib(process.pid)
        session.stop(process)
    return results


def measure_triggers(session, programs, seconds):
    """Per program, an idle window and one waiting for each trigger, all side by
    side: wake-ups a second in each slice of the period."""
    sleeper = session.start("sleeper", ["sleep", "infinity"])
    kinds = [("idle", []), ("--when-idle", ["--when-idle", "30m"]),
             ("--when-exits", ["--when-exits", str(sleeper.pid)]),
             ("--when-quiet", ["--when-quiet", "10m"])]
    running = []
    for program in programs:
        for kind, arguments in kinds:
            instance = Program("%s%s" % (program.name, kind), program.path,
                               program.runtime_root, arguments)
            process, window = instance.launch_shown(session)
            session.move(window, 20 + 140 * (len(running) % 6), 60 + 300 * (len(running) // 6))
            running.append((program.name, kind, process))
    wait(3)  # let start-up work settle
    rates = {(name, kind): [] for name, kind, _ in running}
    for _ in range(TRIGGER_SLICES):
        before = [Sample(process.pid) for _, _, process in running]
        wait(seconds / TRIGGER_SLICES)
        after = [Sample(process.pid) for _, _, process in running]
        for (name, kind, _), b, a in zip(running, before, after):
            rates[(name, kind)].append(figures(b, a)["wakeups_per_s"])
    for _, _, process in running:
        session.stop(process)
    session.stop(sleeper)
    return rates, [kind for kind, _ in kinds]


def punctuality(session, program, runs, busy):
    """A new instance for each run, armed once: a window whose request went
    out stays in that state, as it would while the computer goes down."""
    moments = []
    with Load(session, busy):
        for run in range(runs):
            process, window = program.launch_shown(session)
            session.focus(window)  # the hour field has the focus on first activation
            try:
                moment = e2e.arm(session, window, LEAD, first=True)
            except e2e.Failure as error:
                print("run %d not armed: %s" % (run, error), flush=True)
                session.stop(process)
                continue
            moments.append(moment)
            wait(moment + 1.5 - time.time())
            session.stop(process)
    return moments


def classify(moments, calls):
    """Per moment: the offsets (s) of the PowerOff calls that belong to it."""
    arrivals = sorted(arrived for arrived, _ in calls)
    offsets = []
    for index, moment in enumerate(moments):
        end = moments[index + 1] - 1 if index + 1 < len(moments) else float("inf")
        offsets.append([a - moment for a in arrivals if moment - 1 <= a < end])
    stray = [a for a in arrivals if a < moments[0] - 1] if moments else []
    return offsets, len(stray)


def summarise(offsets, stray):
    on_time = sum(1 for o in offsets if len(o) == 1 and -1 <= o[0] < 1)
    before = sum(1 for o in offsets if len(o) == 1 and -1 <= o[0] < 0)
    after = sum(1 for o in offsets if len(o) == 1 and 0 <= o[0] < 1)
    late = sum(1 for o in offsets if o and o[0] >= 1)
    missing = sum(1 for o in offsets if not o)
    repeated = sum(1 for o in offsets if len(o) > 1)
    firsts = sorted(o[0] for o in offsets if o)
    return {"runs": len(offsets), "on_time": on_time, "before": before, "after": after,
            "late": late,
            "missing": missing, "repeated": repeated + stray,
            "range": (firsts[0], firsts[-1]) if firsts else None,
            "offsets": [round(o, 3) for o in firsts]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True, help="the bare label (bench/floor.cpp)")
    parser.add_argument("--watcher", required=True,
                        help="the repaint watcher (bench/repaint_watch.c)")
    parser.add_argument("--window-watcher", required=True,
                        help="the watcher of maps and first paints (bench/window_watch.c)")
    parser.add_argument("--before", help="an earlier build, measured beside the program")
    parser.add_argument("--runs", type=int, default=20,
                        help="countdowns per program, half of them under load")
    parser.add_argument("--startup-runs", type=int, default=15)
    parser.add_argument("--cpu-seconds", type=float, default=60,
                        help="length of each period (idle, armed, armed and loaded)")
    parser.add_argument("--startup-only", action="store_true",
                        help="start-up and memory beside the floor, and nothing else")
    options = parser.parse_args()

    missing = desktop.missing_tools() + [t for t in ("xwininfo",) if not shutil.which(t)]
    if missing:
        sys.exit("missing: " + ", ".join(missing))

    # On a desktop the runtime directory is a tmpfs (/run/user/UID), where the
    # one-instance lock costs nothing; on a disk its flush waits for the disk.
    runtime_root = tempfile.mkdtemp(prefix="shutdown-bench-",
                                    dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    programs = [Program("shutdown-timer", os.path.abspath(options.program), runtime_root)]
    if options.before:
        programs.append(Program("before", os.path.abspath(options.before), runtime_root))
    floor = Program("floor", os.path.abspath(options.floor), runtime_root)
    try:
        run(options, programs, floor)
    finally:
        shutil.rmtree(runtime_root, ignore_errors=True)


def run(options, programs, floor):
    os.environ["TZ"] = TIMEZONE  # the moments typed here are the program's local times
    time.tzset()
    results = {}
    started = time.monotonic()
    with desktop.Session(timezone=TIMEZONE) as session:
        session.start_display()
        session.start_bus()
        session.start_login_manager()
        watcher = WindowWatcher(session, os.path.abspath(options.window_watcher))
        width, height = window_size(session, programs[0])
        floor.arguments = [str(width), str(height), CAPTION]
        print("floor: %d × %d, %r" % (width, height, CAPTION), flush=True)

        results["startup"] = measure_startup(session, watcher, [floor] + programs,
                                             options.startup_runs)
        for name, values in results["startup"].items():
            print("%s: mapped %s; painted %s; peak %s KiB" % (
                name, ", ".join("%.0f ms" % (t * 1000) for t in values["startup"]),
                ", ".join("%.0f ms" % (t * 1000) for t in values["painted"]),
                ", ".join(str(k) for k in values["peak_kib"])), flush=True)
        if options.startup_only:
            report(results, programs, options, time.monotonic() - started)
            return

        results["periods"] = measure_periods(session, programs, os.path.abspath(options.watcher),
                                             options.cpu_seconds)
        for name, values in results["periods"].items():
            for period, figures_ in values.items():
                if isinstance(figures_, dict):
                    ticks = figures_["ticks"]
                    print("%s, %s: %.2f s CPU, %.1f wake-ups/s, repaints at %s ms" % (
                        name, period, figures_["cpu_s"], figures_["wakeups_per_s"],
                        " ".join("%.0f" % (d * 1000) for d in ticks["delays"])), flush=True)

        results["triggers"] = measure_triggers(session, programs, options.cpu_seconds)
        for (name, kind), rates in results["triggers"][0].items():
            print("%s, %s: wake-ups/s %s" % (name, kind, " ".join("%.2f" % r for r in rates)),
                  flush=True)

        results["punctuality"] = {}
        for program in programs:
            for busy in (False, True):
                count = options.runs // 2 if busy else options.runs - options.runs // 2
                if count == 0:
                    continue
                before = len(session.power_off_calls())
                moments = punctuality(session, program, count, busy)
                calls = session.power_off_calls()[before:]
                summary = summarise(*classify(moments, calls))
                results["punctuality"][(program.name, busy)] = summary
                print("punctuality %s %s: %s" % (program.name, "loaded" if busy else "idle",
                                                 summary), flush=True)

    report(results, programs, options, time.monotonic() - started)


def report(results, programs, options, elapsed):
    print()
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    print("Machine: %d cores; %s; load average at the end %s" % (
        os.cpu_count(), os.uname().release, load))
    print("Bench ran %.0f s" % elapsed)
    names = [program.name for program in programs]
    columns = ["floor"] + names

    def row(label, values):
        print("| %s | %s |" % (label, " | ".join(values)))

    print()
    row("", columns)
    row("---", ["---"] * len(columns))
    startup = results["startup"]
    floor = startup["floor"]
    runs = len(floor["startup"])

    def against_floor(name, key, text):
        value = statistics.median(startup[name][key])
        if name == "floor":
            return text(value)
        return "%s, %s" % (text(value), ratio_text(startup[name][key], floor[key]))

    milliseconds = lambda v: "%.0f ms" % (v * 1000)  # noqa: E731
    row("launch to window painted over, median of %d" % runs,
        [against_floor(n, "painted", milliseconds) for n in columns])
    row("launch to window mapped, median of %d" % runs,
        [against_floor(n, "startup", milliseconds) for n in columns])
    row("launch to window painted over, fastest",
        [milliseconds(min(startup[n]["painted"])) for n in columns])
    row("peak resident memory (VmHWM) %.0f s after the map, median" % SETTLE,
        [against_floor(n, "peak_kib", lambda v: "%.1f MiB" % (v / 1024)) for n in columns])
    if "periods" not in results:
        repeat_command(options)
        return
    periods = results["periods"]
    seconds = options.cpu_seconds
    for period in ("idle", "armed", "armed, all cores busy"):
        cpu_row, wake_row, place_row, skip_row = [], [], [], []
        for name in names:
            figures_ = periods[name][period]
            ticks = figures_["ticks"]
            delays = ticks["delays"]
            cpu_row.append("%.2f s" % figures_["cpu_s"])
            wake_row.append("%.1f" % figures_["wakeups_per_s"])
            if delays:
                place_row.append("%.0f / %.0f / %.0f ms" % (
                    percentile(delays, 0.5) * 1000, percentile(delays, 0.95) * 1000,
                    max(delays) * 1000))
            else:
                place_row.append("none")
            skip_row.append("%d / %d" % (ticks["skipped"], ticks["extra"]))
        row("CPU time over %.0f s, %s" % (seconds, period), ["–"] + cpu_row)
        row("wake-ups per second, %s" % period, ["–"] + wake_row)
        row("repaint after the whole second, p50 / p95 / max, %s" % period, ["–"] + place_row)
        row("seconds without a repaint / with two, %s" % period, ["–"] + skip_row)
    row("peak resident memory (VmHWM) after the periods",
        ["–"] + ["%.1f MiB" % (periods[n]["peak_kib"] / 1024) for n in names])
    rates, kinds = results["triggers"]
    for kind in kinds:
        label = "wake-ups per second, %s" % ("idle window" if kind == "idle" else
                                             "waiting " + kind)
        values = []
        for name in names:
            text = "%.2f" % statistics.median(rates[(name, kind)])
            if kind != "idle":
                text += ", %s" % ratio_text(rates[(name, kind)], rates[(name, "idle")])
            values.append(text)
        row(label, ["–"] + values)
    for busy in (False, True):
        values = []
        for name in names:
            summary = results["punctuality"].get((name, busy))
            if not summary:
                values.append("–")
                continue
            text = "%+.3f to %+.3f s" % summary["range"] if summary["range"] else "none"
            text += "; %d of %d within a second after S" % (summary["after"], summary["runs"])
            if summary["before"]:
                text += ", %d before S" % summary["before"]
            wrong = summary["late"] + summary["missing"] + summary["repeated"]
            if wrong:
                text += "; %d late, missing or repeated" % wrong
            values.append(text)
        row("request's lateness after S, %s" % ("all cores busy" if busy else "idle"),
            ["–"] + values)
    print()
    print("The repaint's place: from the system clock's whole second to the X server's "
          "first damage report for the window in that second, by the server's own stamp "
          "(median lag of the watcher behind it: %s)." % ", ".join(
              "%s %.1f ms" % (name, periods[name][p]["ticks"]["lag"] * 1000)
              for name in names for p in ("armed, all cores busy",)
              if periods[name][p]["ticks"]["lag"] is not None))
    print("Ratios: the median of the ratios round by round (launch by launch, or slice by "
          "slice of the trigger period), with their quartiles in brackets.")
    repeat_command(options)


def repeat_command(options):
    print("Repeat with: %s" % os.environ.get(
        "BENCH_REPEAT", shlex.join([sys.executable] + sys.argv)))


if __name__ == "__main__":
    main()
