#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the program's own on
# Linux, the unit and widget tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (the "sanitizers" preset, in build-asan/), then
# the whole program built for Windows, its packages and the installed program,
# under Wine (scripts/test-windows.sh; the first run also builds Qt for
# Windows, about half an hour on two cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" -DSHUTDOWN_TESTS=ON
cmake --build "${BUILD_DIR:-$root/build}" --target format-check
# The e2e tests run one at a time of their own accord (RUN_SERIAL).
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$jobs"
(
    cd "$root"
    cmake --preset sanitizers
    cmake --build --preset sanitizers
    ctest --preset sanitizers --parallel "$jobs"
)
"$root/scripts/test-windows.sh"
