#!/bin/sh
# Runs one Windows test program under Wine with all its cases, once:
#
#   run_program.sh WINE REPORT PROGRAM [ARGUMENT...]
#
# GoogleTest prints each case as it runs and writes them all to REPORT (XML).
# What the program writes to its standard error is shown after it; what Wine
# itself says (its err channel, and the loader's own words) is kept apart and
# shown only when the program failed, so that a program that ends before it
# has run a single case says why.
set -u

wine=$1
report=$2
shift 2

wine_log=$(mktemp)
trap 'rm -f "$wine_log"' EXIT
rm -f "$report"

# The report's path as the program sees it: Wine maps the Unix root to Z:.
WINEDEBUG=${SHUTDOWN_WINEDEBUG:--all,err+all} "$wine" "$@" "--gtest_output=xml:Z:$report" \
    </dev/null 2>"$wine_log"
status=$?

# Wine's debug lines begin with a thread id and a channel class
# ("0024:err:module:..."); its loader and server name themselves.
wine_lines='^(([0-9a-f]{4,}:)?(err|fixme|warn|trace):|wine( client error)?[:(]|wineserver:|preloader:)'
grep -Ev "$wine_lines" "$wine_log" >&2

if [ "$status" -eq 0 ] && [ -s "$report" ]; then
    exit 0
fi
if [ ! -s "$report" ]; then
    echo "$(basename "$1") ended with status $status before it wrote its report." >&2
fi
if grep -Eq "$wine_lines" "$wine_log"; then
    echo "What Wine said:" >&2
    grep -E "$wine_lines" "$wine_log" >&2
else
    echo "Wine said nothing on its err channel." >&2
fi
[ "$status" -ne 0 ] || status=1
exit "$status"
