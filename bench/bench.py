#!/usr/bin/python3
"""Measures shutdown-timer on a private X display.

It runs under Xvfb with a stand-in systemd-logind (python3-dbusmock) on a
private bus, so no request ever reaches the machine's own login manager.

- start-up: from launch to the main window being mapped (MapNotify seen by an
  X client watching the root window), median of several runs after a warm-up;
- memory: peak resident set (VmHWM) of the instance used for the CPU figures;
- CPU time (utime + stime) and voluntary context switches (wake-ups), summed
  over all threads, over a period idle and a period armed for a moment hours
  away;
- punctuality: countdowns to a moment a few seconds ahead, half of them with
  every core busy; each PowerOff's arrival in the stand-in's log, relative to
  the chosen moment.

Usage: bench.py --program PATH [--runs N] [--startup-runs N] [--cpu-seconds S]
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

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
LEAD = 4  # seconds between arming and the moment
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
    def __init__(self, path):
        self.path = path

    def launch(self, session):
        return session.start("shutdown-timer", [self.path], env=session.environment())

    def launch_shown(self, session):
        """A new instance and its window, once shown."""
        process = self.launch(session)
        return process, session.wait_for_window("Shut down", pid=process.pid, process=process)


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


def measure_cpu(session, program, seconds):
    """Idle, then armed for hours ahead: CPU seconds and wake-ups per second."""
    process, window = program.launch_shown(session)
    wait(3)  # let start-up work settle
    before = Sample(process.pid)
    wait(seconds)
    results = {"idle": figures(before, Sample(process.pid))}

    session.focus(window)  # the hour field has the focus on first activation
    e2e.arm(session, window, 2 * 3600, first=True)
    wait(3)
    before = Sample(process.pid)
    wait(seconds)
    results["armed"] = figures(before, Sample(process.pid))
    results["peak_kib"] = peak_memory_kib(process.pid)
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


def punctuality(session, program, runs, busy):
    """One instance, armed again for each run: Stop, a new time, Go."""
    moments = []
    with Load(session, busy):
        process, window = program.launch_shown(session)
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
                        help="countdowns, half of them under load")
    parser.add_argument("--startup-runs", type=int, default=7)
    parser.add_argument("--cpu-seconds", type=float, default=60)
    options = parser.parse_args()

    missing = desktop.missing_tools() + [t for t in ("xev", "stdbuf") if not shutil.which(t)]
    if missing:
        sys.exit("missing: " + ", ".join(missing))

    program = Program(os.path.abspath(options.program))
    os.environ["TZ"] = TIMEZONE  # the moments typed here are the program's local times
    time.tzset()
    results = {}
    started = time.monotonic()
    with desktop.Session(timezone=TIMEZONE) as session:
        session.start_display()
        session.start_bus()
        session.start_login_manager()
        watcher = MapWatcher(session)

        results["startup"] = measure_startup(session, watcher, program, options.startup_runs)
        print("start-up: %s" % ", ".join("%.0f ms" % (t * 1000) for t in results["startup"]),
              flush=True)

        values = measure_cpu(session, program, options.cpu_seconds)
        results.update(values)
        print("cpu: %s" % values, flush=True)

        for busy in (False, True):
            count = options.runs // 2 if busy else options.runs - options.runs // 2
            if count == 0:
                continue
            before = len(session.power_off_calls())
            moments = punctuality(session, program, count, busy)
            calls = session.power_off_calls()[before:]
            summary = summarise(*classify(moments, calls))
            results["loaded" if busy else "unloaded"] = summary
            print("punctuality %s: %s" % ("loaded" if busy else "idle", summary), flush=True)

    report(results, options, time.monotonic() - started)


def report(results, options, elapsed):
    print()
    print("Machine: %d cores; %s" % (os.cpu_count(), os.uname().release))
    print("Bench ran %.0f s" % elapsed)

    def row(label, value):
        print("%-44s%s" % (label, value))

    row("start-up to window mapped, median of %d" % len(results["startup"]),
        "%.0f ms" % (statistics.median(results["startup"]) * 1000))
    peak = results["peak_kib"]
    row("peak resident memory (VmHWM)", "%.1f MiB" % (peak / 1024) if peak else "n/a")
    for state in ("idle", "armed"):
        row("CPU time over %.0f s %s" % (options.cpu_seconds, state),
            "%.2f s" % results[state]["cpu_s"])
        row("wake-ups per second %s" % state, "%.1f" % results[state]["wakeups_per_s"])
    for load in ("unloaded", "loaded"):
        summary = results.get(load)
        if not summary:
            continue
        print("punctuality, %s: %d runs, %d inside [S-1 s, S+1 s) (%d of them before S), "
              "%d late, %d missing, %d repeated; offset from S: %s"
              % ("all cores busy" if load == "loaded" else "machine as it is",
                 summary["runs"], summary["on_time"], summary["before"], summary["late"],
                 summary["missing"], summary["repeated"], summary["spread"]))
        if summary["jitter"] is not None:
            print("    spread of the arrivals' phase within the second (one instance): "
                  "%.0f ms" % (summary["jitter"] * 1000))


if __name__ == "__main__":
    main()
