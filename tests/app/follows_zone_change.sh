#!/bin/sh
# The running window follows a change of the system's time zone: the moment
# armed stays the same instant, shown on the new zone's clock, and a later
# start in the new zone arms the instant it means. The zone is changed as the
# system changes it, by replacing /etc/localtime, here in a mount namespace of
# the test's own (skipped where none can be made).
# Usage: follows_zone_change.sh PROGRAM
if [ "$1" != --inside ]; then
    if ! unshare -m true 2>/dev/null; then
        echo "no mount namespace to change the zone in"
        exit 77
    fi
    exec unshare -m sh "$0" --inside "$1"
fi
PROGRAM=$2
work=$(mktemp -d) || exit 1
trap 'kill "$window" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
mount --bind /usr/share/zoneinfo/Europe/Berlin /etc/localtime || exit 1
unset TZ DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
# No bus: nothing here needs one, and none is asked.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/none" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/none"
failed=0
fail() { echo "$*"; failed=1; }

# Two hours ahead, on Berlin's clock.
moment=$(date -d '+2 hours' '+%Y-%m-%d %H:%M:00')
# The start returns once the window is armed; the window goes on by itself.
"$PROGRAM" --at "$moment" >"$work/window.log" 2>&1 || { cat "$work/window.log"; exit 1; }
# The window's process, as its lock names it.
window=$(head -n 1 "$XDG_RUNTIME_DIR/shutdown-timer-$(id -u).lock")
"$PROGRAM" --status >/dev/null 2>&1 || { fail "the window did not come up"; exit 1; }
before=$("$PROGRAM" --status)
echo "Berlin: $before"

# As timedatectl changes it: another file in its place.
mount --bind /usr/share/zoneinfo/Asia/Tokyo /etc/localtime || exit 1
sleep 2
after=$("$PROGRAM" --status)
echo "Tokyo: $after"
expected=$(TZ=Asia/Tokyo date -d "TZ=\"Europe/Berlin\" $moment" '+%Y-%m-%d %H:%M:%S')
case "$after" in
"armed: shuts down at $expected, in "*) ;;
*) fail "after the change the window shows $after, not $expected on Tokyo's clock" ;;
esac

# A span from a start in the new zone is that span from now.
asked=$(date +%s)
armed=$("$PROGRAM" --in 1h)
answered=$(date +%s)
echo "--in 1h: $armed"
due=$(TZ=Asia/Tokyo date -d "$(printf '%s' "$armed" | sed -n 's/^armed: shuts down at \(.*\), in .*/\1/p')" +%s)
[ "$due" -ge $((asked + 3600)) ] && [ "$due" -le $((answered + 3601)) ] ||
    fail "--in 1h after the change arms $((due - asked)) s after it was asked"
[ "$failed" -eq 0 ] || cat "$work/window.log"
exit "$failed"
