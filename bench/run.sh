#!/usr/bin/env bash
# Builds a Release of the program in build-bench/, and the floor and the
# watchers of repaints and of windows beside it, and measures them under Xvfb with a stand-in login manager
# on a private bus. Takes about ten minutes.
# Options go to bench.py (see bench.py --help), e.g. bench/run.sh --runs 40, or
# bench/run.sh --before OTHER/shutdown-timer to measure an earlier build beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}

"$root/scripts/install-deps.sh" run
# The tools of the desktop the tests drive; "run" does not bring them.
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
needed=()
for package in xvfb xdotool imagemagick x11-utils dbus python3-dbusmock gcc libx11-dev \
    libxdamage-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        needed+=("$package")
done
if [ ${#needed[@]} -gt 0 ]; then
    echo "Installing: ${needed[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${needed[@]}"
fi

BUILD_DIR=$build BUILD_TYPE=Release "$root/scripts/build.sh" -DSHUTDOWN_TESTS=OFF >/dev/null
cmake -S "$root/bench" -B "$build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench" >/dev/null
echo "Measuring $build/src/app/shutdown-timer ($(date -u +%Y-%m-%dT%H:%MZ))"
export BENCH_REPEAT="bench/run.sh${*:+ $(printf '%q ' "$@")}"
exec /usr/bin/python3 "$root/bench/bench.py" --program "$build/src/app/shutdown-timer" \
    --floor "$build/bench/floor" --watcher "$build/bench/repaint_watch" \
    --window-watcher "$build/bench/window_watch" "$@"
