#!/usr/bin/python3
"""Measures shutdown-timer, and Debian's kshutdown beside it, on a private X display.

Both run under Xvfb with a stand-in systemd-logind (python3-dbusmock) on a
private bus, so no request ever reaches the machine's own login manager.

- start-up: from launch to the main window being mapped (MapNotify seen by an
  X client watching the root window), median of several runs after a warm-up;
- memory: peak resident set (VmHWM) of the instance used for the CPU figures;
- CPU time (utime + stime) and voluntary context switches (wake-ups), summed
  over all threads, over a period idle and a period armed for a moment hours
  away;
- punctuality: countdowns to a moment a few seconds ahead (kshutdown: to the
  next whole minute, as it takes no seconds), half of them with every core busy;
  each PowerOff's arrival in the stand-in's log, relative to the chosen moment.

Usage: bench.py --program PATH [--runs N] [--peer-runs N] [--startup-runs N]
                [--cpu-seconds S] [--no-peer]
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing of a run lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop  # noqa: E402
import shutdown_e2e as e2e  # noqa: E402

PEER = "kshutdown"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
LEAD = 4  # seconds between arming and the moment
# Without a window manager windows open where they ask to; kshutdown's would
# cover shutdown-timer's, whose state the bench reads from the screen.
PEER_PLACE = (400, 0)
BUSY_LOOP = "while True: pass"
TIMEZONE = "Europe/Berlin"


def wait(seconds):
    time.sleep(max(0.0, seconds))


class MapWatcher:
    """Reports when top-level windows get mapped, stamped as xev reports each map."""

    def __init__(self, session):
        self._process = session.start(
            "xev", ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
            env=session.environment(), stdout=subprocess.PIPE)
        self._buffer = b""
        self._pending = None
        self._maps = []  # (monotonic time, window)
        # Maps before xev has selected the root window's events go unseen.
        time.sleep(0.5)
        self.drain()

    def drain(self, timeout=0.0):
        fd = self._process.stdout.fileno()
        end = time.monotonic() + timeout
        while True:
            ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                return
            stamp = time.monotonic()
            chunk = os.read(fd, 65536)
            if not chunk:
                return
            self._buffer += chunk
            *lines, self._buffer = self._buffer.split(b"\n")
            for line in lines:
                self._parse(line.decode(errors="replace"), stamp)

    def _parse(self, line, stamp):
        # "MapNotify event, serial 18, synthetic NO, window 0x50d,"
        # "    event 0x50d, window 0x400007, override NO"
        if line.startswith("MapNotify event"):
            self._pending = stamp
        elif self._pending is not None and "override" in line:
            fields = line.replace(",", " ").split()
            window = int(fields[fields.index("window") + 1], 16)
            if "override NO" in line:
                self._maps.append((self._pending, window))
            self._pending = None

    def wait_for_map(self, session, pid, since, timeout=30.0):
        """The first map after since of a window of process pid."""
        deadline = time.monotonic() + timeout
        checked = set()
        while time.monotonic() < deadline:
            self.drain(0.01)
            for stamp, window in self._maps:
                if stamp < since or window in checked:
                    continue
                checked.add(window)
                owner = session.property_of(window, "_NET_WM_PID").rpartition("=")[2]
                if owner.strip() == str(pid):
                    return stamp, window
        raise desktop.SessionError("no window of process %d was mapped" % pid)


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
    """How to start one of the two programs."""

    def __init__(self, name, argv):
        self.name = name
        self.argv = argv

    def launch(self, session, extra=()):
        return session.start(self.name, self.argv + list(extra), env=session.environment())


def ours(path):
    return Program("shutdown-timer", [path])


def peer():
    return Program(PEER, [PEER])


def find_any_window(session, process):
    """The first shown window of process; kshutdown's title changes as it counts."""
    def shown():
        if process.poll() is not None:
            raise desktop.SessionError("%s exited: %s" % (process.args[0],
                                                          session.output_of(process)))
        found = session.xdotool("search", "--onlyvisible", "--pid", str(process.pid),
                                "--name", ".").stdout.split()
        return int(found[0]) if found else None

    return desktop.wait_until(shown, 30, "a window of " + process.args[0], interval=0.05)


def measure_startup(session, watcher, program, runs):
    times = []
    for run in range(runs + 1):  # the first run only warms the caches
        watcher.drain()
        launched = time.monotonic()
        process = program.launch(session)
        stamp, _ = watcher.wait_for_map(session, process.pid, launched)
        if run > 0:
            times.append(stamp - launched)
        session.stop(process)
    return times


def measure_cpu(session, programs, seconds):
    """Idle, then armed for hours ahead: CPU seconds and wake-ups per second."""
    results = {}
    running = {}
    for program in programs:
        process = program.launch(session)
        window = find_any_window(session, process)
        if program.name == PEER:
            session.move(window, *PEER_PLACE)  # off shutdown-timer's window
        running[program.name] = (process, window)
    wait(3)  # let start-up work settle
    before = {name: Sample(p.pid) for name, (p, _) in running.items()}
    wait(seconds)
    after = {name: Sample(p.pid) for name, (p, _) in running.items()}
    for name in running:
        results[name] = {"idle": figures(before[name], after[name])}

    # Armed for a moment two hours ahead (or the next day: never due here).
    moment = int(time.time()) + 2 * 3600
    for program in programs:
        process, window = running[program.name]
        if program.name == PEER:
            # A new instance armed from its command line; it keeps no other state.
            session.stop(process)
            process = program.launch(session, ["--halt",
                                               time.strftime("%H:%M", time.localtime(moment))])
            window = find_any_window(session, process)
            session.move(window, *PEER_PLACE)
            running[program.name] = (process, window)
        else:
            session.focus(window)  # the hour field has the focus on first activation
            e2e.arm(session, window, moment - int(time.time()), first=True)
    wait(3)
    before = {name: Sample(p.pid) for name, (p, _) in running.items()}
    wait(seconds)
    after = {name: Sample(p.pid) for name, (p, _) in running.items()}
    for name, (process, _) in running.items():
        results[name]["armed"] = figures(before[name], after[name])
        results[name]["peak_kib"] = peak_memory_kib(process.pid)
        session.stop(process)
    return results


def figures(before, after):
    elapsed = after.time - before.time
    return {"cpu_s": after.cpu - before.cpu,
            "wakeups_per_s": (after.switches - before.switches) / elapsed,
            "seconds": elapsed}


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


def punctuality_ours(session, program, runs, busy):
    """One instance, armed again for each run: Stop, a new time, Go."""
    moments = []
    with Load(session, busy):
        process = program.launch(session)
        window = session.wait_for_window("Shut down", pid=process.pid, process=process)
        session.focus(window)  # the hour field has the focus on first activation
        for run in range(runs):
            try:
                moment = e2e.arm(session, window, LEAD, first=(run == 0))
            except e2e.Failure as error:
                print("run %d not armed: %s" % (run, error), flush=True)
                continue
            moments.append(moment)
            wait(moment + 1.5 - time.time())
        wait(2)
        session.stop(process)
    return moments


def punctuality_peer(session, program, runs, busy):
    moments = []
    with Load(session, busy):
        for _ in range(runs):
            # kshutdown takes whole minutes: the next one at least 12 s away.
            moment = (int(time.time()) + 12) // 60 * 60 + 60
            process = program.launch(session, ["--halt",
                                               time.strftime("%H:%M", time.localtime(moment))])
            find_any_window(session, process)
            moments.append(moment)
            wait(moment + 3 - time.time())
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
    late = sum(1 for o in offsets if o and o[0] >= 1)
    missing = sum(1 for o in offsets if not o)
    repeated = sum(1 for o in offsets if len(o) > 1)
    firsts = sorted(o[0] for o in offsets if o)
    if firsts:
        spread = "min %+.3f, median %+.3f, p90 %+.3f, max %+.3f" % (
            firsts[0], statistics.median(firsts), firsts[int(0.9 * (len(firsts) - 1))],
            firsts[-1])
    else:
        spread = "none arrived"
    # One instance serves all runs of a condition, so its ticks keep one phase
    # within the second; how far the arrivals stray from it shows late ticks.
    phases = sorted(o % 1.0 for o in firsts)
    jitter = None
    if phases:
        widest_gap = max([b - a for a, b in zip(phases, phases[1:])] +
                         [phases[0] + 1.0 - phases[-1]])
        jitter = 1.0 - widest_gap
    return {"runs": len(offsets), "on_time": on_time, "before": before, "late": late,
            "missing": missing, "repeated": repeated + stray, "spread": spread,
            "jitter": jitter, "offsets": [round(o, 3) for o in firsts]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--runs", type=int, default=20,
                        help="shutdown-timer countdowns, half of them under load")
    parser.add_argument("--peer-runs", type=int, default=6,
                        help="kshutdown countdowns (about a minute each), half under load")
    parser.add_argument("--startup-runs", type=int, default=7)
    parser.add_argument("--cpu-seconds", type=float, default=60)
    parser.add_argument("--no-peer", action="store_true", help="measure shutdown-timer only")
    options = parser.parse_args()

    missing = desktop.missing_tools() + [t for t in ("xev", "stdbuf") if not shutil.which(t)]
    if missing:
        sys.exit("missing: " + ", ".join(missing))
    with_peer = not options.no_peer and shutil.which(PEER) is not None
    if not options.no_peer and not with_peer:
        print("kshutdown is not installed: measuring shutdown-timer alone")

    programs = [ours(os.path.abspath(options.program))] + ([peer()] if with_peer else [])
    os.environ["TZ"] = TIMEZONE  # the moments typed here are the programs' local times
    time.tzset()
    results = {p.name: {} for p in programs}
    started = time.monotonic()
    with desktop.Session(timezone=TIMEZONE) as session:
        session.start_display()
        session.start_bus()
        session.start_login_manager()
        watcher = MapWatcher(session)

        for program in programs:
            results[program.name]["startup"] = measure_startup(session, watcher, program,
                                                               options.startup_runs)
            print("start-up %s: %s" % (program.name, ", ".join(
                "%.0f ms" % (t * 1000) for t in results[program.name]["startup"])), flush=True)

        for name, values in measure_cpu(session, programs, options.cpu_seconds).items():
            results[name].update(values)
            print("cpu %s: %s" % (name, values), flush=True)

        for program in programs:
            runs = options.runs if program.name != PEER else options.peer_runs
            punctual = punctuality_peer if program.name == PEER else punctuality_ours
            for busy in (False, True):
                count = runs // 2 if busy else runs - runs // 2
                if count == 0:
                    continue
                before = len(session.power_off_calls())
                moments = punctual(session, program, count, busy)
                calls = session.power_off_calls()[before:]
                summary = summarise(*classify(moments, calls))
                results[program.name]["loaded" if busy else "unloaded"] = summary
                print("punctuality %s %s: %s" % (program.name, "loaded" if busy else "idle",
                                                 summary), flush=True)

    report(results, programs, options, time.monotonic() - started)


def report(results, programs, options, elapsed):
    names = [p.name for p in programs]
    print()
    print("Machine: %d cores; %s" % (os.cpu_count(), os.uname().release))
    print("Bench ran %.0f s" % elapsed)
    header = "%-44s" % "" + "".join("%-20s" % n for n in names)
    if len(names) == 2:
        header += "ratio"
    print(header)

    def row(label, values, unit_format):
        line = "%-44s" % label + "".join(
            "%-20s" % (unit_format(v) if v is not None else "n/a") for v in values)
        if len(values) == 2 and None not in values and values[1]:
            line += "%.2f" % (values[0] / values[1])
        print(line)

    ms = lambda v: "%.0f ms" % (v * 1000)
    row("start-up to window mapped, median", [
        statistics.median(results[n]["startup"]) for n in names], ms)
    row("peak resident memory (VmHWM)", [
        results[n]["peak_kib"] / 1024 for n in names], lambda v: "%.1f MiB" % v)
    for state in ("idle", "armed"):
        row("CPU time over %.0f s %s" % (options.cpu_seconds, state), [
            results[n][state]["cpu_s"] for n in names], lambda v: "%.2f s" % v)
        row("wake-ups per second %s" % state, [
            results[n][state]["wakeups_per_s"] for n in names], lambda v: "%.1f" % v)
    for load in ("unloaded", "loaded"):
        for name in names:
            summary = results[name].get(load)
            if not summary:
                continue
            print("punctuality %s, %s: %d runs, %d inside [S-1 s, S+1 s) (%d of them "
                  "before S), %d late, %d missing, %d repeated; offset from S: %s"
                  % (name, "all cores busy" if load == "loaded" else "machine as it is",
                     summary["runs"], summary["on_time"], summary["before"], summary["late"],
                     summary["missing"], summary["repeated"], summary["spread"]))
            if name != PEER and summary["jitter"] is not None:
                print("    spread of the arrivals' phase within the second (one instance): "
                      "%.0f ms" % (summary["jitter"] * 1000))


if __name__ == "__main__":
    main()
