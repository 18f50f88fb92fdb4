#!/bin/sh
# Started without a display, the program says so in one line on its error
# output and exits with a failure; what needs no window (--help, --version,
# --status, --stop, a mistake) is answered all the same, as over ssh or from
# cron, and where it cannot look for the window it says why.
# Usage: starts_without_display.sh PROGRAM
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

out=$("$1" 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -ne 0 ] || fail "exit code 0"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line"
printf '%s' "$out" | grep -q 'no display' || fail "does not say there is no display"

# expect STATUS PATTERN ARGUMENTS...: the exit status, and a line of the output.
expect() {
    status=$1 pattern=$2
    shift 2
    out=$("$PROGRAM" "$@" 2>&1)
    rc=$?
    printf '%s: exit %d, %s\n' "$*" "$rc" "$(printf '%s' "$out" | head -n 1)"
    [ "$rc" -eq "$status" ] || fail "$*: exit $rc, not $status"
    printf '%s\n' "$out" | grep -q -- "$pattern" || fail "$*: no line with '$pattern'"
}
PROGRAM=$1
expect 0 '--status' --help
expect 0 '^shutdown-timer [0-9]' --version
expect 3 '^not running$' --status
expect 3 '^not running$' --stop
# Qt's own options for windows are taken out as when a window opens.
expect 3 '^not running$' -style Fusion --status
expect 2 "Try 'shutdown-timer --help'" --status --stop
# Where the runtime directory is not the user's own, no window is looked for
# there, and the start says why.
for option in --status --stop; do
    (unset XDG_RUNTIME_DIR; expect 3 'XDG_RUNTIME_DIR is not set' "$option"; exit $failed) || failed=1
    chmod 755 "$XDG_RUNTIME_DIR"
    expect 3 'is open to other users (mode 0755)' "$option"
    chmod 700 "$XDG_RUNTIME_DIR"
    ln -s "$XDG_RUNTIME_DIR" "$XDG_RUNTIME_DIR.link"
    (XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR.link; expect 3 'is a symbolic link' "$option"; exit $failed) || failed=1
    rm "$XDG_RUNTIME_DIR.link"
done
exit $failed
