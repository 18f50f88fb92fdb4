#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the program's own on
# Linux, the unit and widget tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (the "sanitizers" preset, in build-asan/), then
# the whole program built for Windows, its packages and the installed program,
# under Wine (scripts/test-windows.sh; the first run also builds Qt for
# Windows, about half an hour on two cores). Says at the end how long each
# part took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

took=()
part() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    took+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
}
summary() {
    local status=$?
    [ ${#took[@]} -eq 0 ] || printf 'took: %s\n' "${took[@]}"
    return $status
}
trap summary EXIT

linux_tests() {
    cmake --build "${BUILD_DIR:-$root/build}" --target format-check
    # The e2e tests run one at a time of their own accord (RUN_SERIAL).
    ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$jobs"
}
sanitizers() (
    cd "$root"
    cmake --preset sanitizers
    cmake --build --preset sanitizers
    ctest --preset sanitizers --parallel "$jobs"
)

part "packages" "$root/scripts/install-deps.sh" test
part "Linux build" "$root/scripts/build.sh" -DSHUTDOWN_TESTS=ON
part "Linux tests" linux_tests
part "sanitizers, build and tests" sanitizers
part "Windows, build and tests" "$root/scripts/test-windows.sh"
