#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the program's own on
# Linux, then the whole program built for Windows, its packages and the
# installed program, under Wine (scripts/test-windows.sh; the first run also
# builds Qt for Windows, about half an hour on two cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DSHUTDOWN_TESTS=ON
cmake --build "${BUILD_DIR:-$root/build}" --target format-check
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure
"$root/scripts/test-windows.sh"
