#!/bin/sh
# Started from a script, with no terminal: a start that opens a window armed
# returns once it has printed its state line, and the window goes on in a
# session of its own with its standard output and error let go; a refused
# --when-exits opens no window. A start without a working display (none, or a
# stale one) reaches the running window all the same. The window draws on
# Qt's offscreen platform, with no bus.
# Usage: starts_from_script.sh PROGRAM
PROGRAM=$1
work=$(mktemp -d) || exit 1
window=
trap '[ -n "$window" ] && kill "$window" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/none" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/none"
lock="$XDG_RUNTIME_DIR/shutdown-timer-$(id -u).lock"
failed=0
fail() { echo "$*"; failed=1; }

# The window's process, as its lock names it.
window_pid() { head -n 1 "$lock" 2>/dev/null; }

# Until the window has gone: --status says so.
wait_gone() {
    tries=0
    until [ "$("$PROGRAM" --status 2>/dev/null)" = "not running" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { fail "the window did not end"; return 1; }
        sleep 0.05
    done
}

# A script's start with no window: it returns with the state line (timeout
# only keeps a failure from holding the test for ever).
out=$(timeout 60 "$PROGRAM" --in 10m </dev/null 2>"$work/error")
rc=$?
echo "--in 10m from a script: exit $rc, $out $(cat "$work/error")"
[ "$rc" -ne 124 ] || fail "--in 10m from a script did not return"
case "$out" in "armed: shuts down at "*) ;; *) fail "--in 10m printed '$out'" ;; esac
window=$(window_pid)
[ -n "$window" ] && kill -0 "$window" 2>/dev/null || fail "no window runs after --in 10m"
if [ -n "$window" ]; then
    [ "$(ps -o sid= -p "$window" | tr -d ' ')" = "$window" ] ||
        fail "the window is not in a session of its own"
    for stream in 1 2; do
        [ "$(readlink "/proc/$window/fd/$stream")" = /dev/null ] ||
            fail "the window still holds the script's stream $stream"
    done
fi
status=$("$PROGRAM" --status)
case "$status" in "armed: shuts down at "*) ;; *) fail "--status after --in 10m: '$status'" ;; esac

# Without a working display the running window is reached all the same.
for display in none :99; do
    for command in "--in 30m" "--at 23:30" "--show"; do
        if [ "$display" = none ]; then
            out=$(env -u QT_QPA_PLATFORM "$PROGRAM" $command 2>&1)
        else
            out=$(env -u QT_QPA_PLATFORM DISPLAY=$display "$PROGRAM" $command 2>&1)
        fi
        rc=$?
        echo "$command with display $display: exit $rc, $out"
        [ "$rc" -eq 0 ] || fail "$command with display $display: exit $rc"
        [ "$(window_pid)" = "$window" ] || fail "$command with display $display: another window"
    done
done

kill "$window"
wait_gone
window=

# A program to wait for that does not run: refused at once, and no window.
out=$(timeout 60 "$PROGRAM" --when-exits "nosuchprogram$$" </dev/null 2>&1)
rc=$?
echo "--when-exits nosuchprogram: exit $rc, $out"
[ "$rc" -eq 1 ] || fail "--when-exits nosuchprogram: exit $rc, not 1"
printf '%s\n' "$out" | grep -q "No program named nosuchprogram$$ runs." ||
    fail "--when-exits nosuchprogram did not say why"
status=$("$PROGRAM" --status)
[ "$status" = "not running" ] || {
    fail "--when-exits nosuchprogram left a window: $status"
    window=$(window_pid)
}
exit $failed
