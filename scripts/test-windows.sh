#!/bin/sh
# Cross-builds the Qt-free core and the Windows shutdown code with MinGW-w64 and
# runs their tests under Wine. scripts/install-deps.sh test installs what it
# needs; no display.
# The build directory is the first argument (default: build-win in the tree).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-win}

cmake -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
    -DSHUTDOWN_WITH_GUI=OFF -DSHUTDOWN_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"

# A Wine prefix of the build's own, quiet, with no display, no menu entries in
# the home directory, and without the .NET and browser engines that a first
# start would otherwise offer to fetch.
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

ctest --test-dir "$build" --output-on-failure --timeout 300
