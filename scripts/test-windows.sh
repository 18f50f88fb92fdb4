#!/bin/sh
# Cross-builds the Qt-free core and the Windows shutdown code with MinGW-w64 and
# runs their tests under Wine. Needs scripts/install-windows-deps.sh; no display.
# The build directory is the first argument (default: build-win in the tree).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-win}

cmake -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
    -DSHUTDOWN_WITH_GUI=OFF -DSHUTDOWN_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"

# A Wine prefix of the build's own, quiet, with no desktop and without the .NET
# and browser engines that a first start would otherwise offer to fetch.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot --init
    wineserver -w
fi

status=0
ctest --test-dir "$build" --output-on-failure || status=$?
# Leave no Wine server behind.
wineserver -w
exit "$status"
