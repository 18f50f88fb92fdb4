#!/bin/sh
# The built program's RUNPATH (or RPATH) names only folders: an empty entry
# makes the loader look in the current directory first, so that a library
# put in a folder someone else controls is loaded in place of the system's.
# Usage: runpath_check.sh PROGRAM
set -eu

program=$1
if ! command -v readelf >/dev/null; then
    echo "skipped: readelf is not installed"
    exit 77
fi

dynamic=$(readelf -d "$program") || {
    echo "readelf cannot read $program"
    exit 1
}
status=0
for kind in RUNPATH RPATH; do
    paths=$(printf '%s\n' "$dynamic" | sed -n "s/.*(${kind}).*\[\(.*\)\]$/\1/p")
    [ -n "$paths" ] || continue
    echo "$kind: $paths"
    case ":$paths:" in
    *::*)
        echo "$kind has an empty entry"
        status=1
        ;;
    esac
    old_ifs=$IFS
    IFS=:
    for path in $paths; do
        case $path in
        /* | '$ORIGIN'*) ;;
        *)
            echo "$kind entry '$path' is not an absolute folder"
            status=1
            ;;
        esac
    done
    IFS=$old_ifs
done
exit $status
