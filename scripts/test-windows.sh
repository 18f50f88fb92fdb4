#!/bin/sh
# Cross-builds the whole program for 64-bit Windows with MinGW-w64 against a Qt
# for Windows built from Debian's Qt source (scripts/build-qt-windows.sh, which
# this runs first when its cache is missing), and runs under Wine: the core and
# widget tests, the Windows request and resource tests, the ZIP and NSIS
# packages, and the installed program on a virtual X display.
# scripts/install-deps.sh test installs what it needs.
#
#   scripts/test-windows.sh [--build-only | --tests-only] [BUILD_DIR]
#
# BUILD_DIR is build-win in the tree unless given; --build-only stops after
# the build, --tests-only runs the tests of a build made before.
set -eu

steps=all
case ${1:-} in
--build-only) steps=build; shift ;;
--tests-only) steps=tests; shift ;;
esac

# Wine's processes, the end-to-end tests' too, start without address-space
# randomisation (see wine-run in cmake/Windows.cmake): Debian's Wine has no
# preloader, and a randomly placed mapping can take the page Wine needs.
if [ "$steps" != build ] && [ $((0x$(cat /proc/self/personality) & 0x0040000)) -eq 0 ]; then
    [ "$steps" = all ] || set -- --tests-only "$@"
    exec setarch -R "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-win}

if [ "$steps" != tests ]; then
    if ! qt=$("$root/scripts/build-qt-windows.sh" --print-prefix 2>/dev/null); then
        "$root/scripts/build-qt-windows.sh"
        qt=$("$root/scripts/build-qt-windows.sh" --print-prefix)
    fi
    "$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DSHUTDOWN_TESTS=ON
    cmake --build "$build" --parallel "$(nproc)"
fi
[ "$steps" != build ] || exit 0

# A Wine prefix of the build's own for the test programs, quiet, with no
# display, no menu entries in the home directory, and without the .NET and
# browser engines that a first start would otherwise offer to fetch. (The
# end-to-end test keeps a second prefix, which has a display.)
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
log="$build/wine.log"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot --init </dev/null >"$log" 2>&1
    wineserver -w
fi

# One Wine server and one set of Wine's background processes for the whole run,
# started here: started by the first test they would hold its output pipe open,
# and ctest would wait for them. Ended however the run ends.
wineserver -p
trap 'wineserver -k || true; wineserver -w || true' EXIT
wineboot </dev/null >>"$log" 2>&1
# One program run to its end shows that the server and those processes are up.
if ! wine cmd /c exit 0 </dev/null >>"$log" 2>&1; then
    echo "Wine does not run programs in $WINEPREFIX:" >&2
    cat "$log" >&2
    exit 1
fi

# Each test program runs once with all its cases (tests/windows/run_program.sh),
# side by side; the end-to-end tests, which share a prefix of their own, one at
# a time.
ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$(nproc)"
