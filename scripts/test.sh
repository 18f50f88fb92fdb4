#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the program's own on
# Linux, then the core and the Windows request built for Windows, under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DSHUTDOWN_TESTS=ON
cmake --build "${BUILD_DIR:-$root/build}" --target format-check
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure
if [ -x "$root/scripts/test-windows.sh" ]; then
    "$root/scripts/test-windows.sh"
fi
