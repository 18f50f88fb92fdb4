#!/bin/sh
# Started without a display, the program must say so in one line on its error
# output and exit with a failure.
# Usage: starts_without_display.sh PROGRAM
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$("$1" 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -ne 0 ] || { echo "exit code 0"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "not one line"; exit 1; }
printf '%s' "$out" | grep -q 'no display' || { echo "does not say there is no display"; exit 1; }
