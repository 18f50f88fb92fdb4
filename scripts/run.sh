#!/usr/bin/env bash
# Installs what is missing, builds, and starts Shut Down.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
SHUTDOWN_TESTS=OFF "$root/scripts/build.sh" -DSHUTDOWN_TESTS=OFF
exec "${BUILD_DIR:-$root/build}/src/app/shutdown-timer"
