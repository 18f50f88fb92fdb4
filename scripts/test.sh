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
logs=${BUILD_DIR:-$root/build}/test-logs

took=()
part() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    took+=("$(printf '%-44s %4d s' "$name" $((SECONDS - start)))")
}
# A run that fails leaves no build behind it.
stop_tree() {
    local child
    for child in $(pgrep -P "$1" || true); do
        stop_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}
summary() {
    local status=$?
    [ -z "${builds:-}" ] || stop_tree "$builds"
    [ ${#took[@]} -eq 0 ] || printf 'took: %s\n' "${took[@]}"
    return $status
}
trap summary EXIT

linux_tests() {
    cmake --build "${BUILD_DIR:-$root/build}" --target format-check
    # The e2e tests run one at a time of their own accord (RUN_SERIAL).
    ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$jobs"
}

# The sanitizer and Windows builds, at the lowest priority: the Linux tests
# beside them mostly wait on the clock, and take the processor when they need it.
later_builds() (
    cd "$root"
    nice -n 19 cmake --preset sanitizers
    nice -n 19 cmake --build --preset sanitizers
    nice -n 19 "$root/scripts/test-windows.sh" --build-only
)
wait_for_builds() {
    local pid=$builds
    builds=
    if ! wait "$pid"; then
        tail -n 80 "$logs/builds.log"
        echo "the sanitizer or Windows build failed; the whole log is $logs/builds.log" >&2
        return 1
    fi
}
sanitizer_tests() (
    cd "$root"
    ctest --preset sanitizers --parallel "$jobs"
)

part "packages" "$root/scripts/install-deps.sh" test
part "Linux build" "$root/scripts/build.sh" -DSHUTDOWN_TESTS=ON
mkdir -p "$logs"
start=$SECONDS
later_builds >"$logs/builds.log" 2>&1 &
builds=$!
part "Linux tests (the other builds beside them)" linux_tests
part "the sanitizer and Windows builds, left" wait_for_builds
took+=("$(printf '%-44s %4d s' "the sanitizer and Windows builds, in all" $((SECONDS - start)))")
part "sanitizer tests" sanitizer_tests
part "Windows tests" "$root/scripts/test-windows.sh" --tests-only
