#!/bin/sh
# Checks the Windows ZIP: it holds the program and the licence text and nothing
# else; the program is built for the GUI subsystem (no console window), carries
# no debugging symbols, and imports DLLs of Windows alone (present in a Wine
# prefix's system32): Qt, its plugins and the MinGW runtime are linked in.
# Usage: package_check.sh ZIP WINEPREFIX
set -eu

zip=$1
prefix=$2
objdump=x86_64-w64-mingw32-objdump
for tool in unzip $objdump; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
system32=$prefix/drive_c/windows/system32
if [ ! -d "$system32" ]; then
    echo "skipped: no Wine prefix in $prefix"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
exe=$work/shutdown-timer.exe
problems=$work/problems
: >"$problems"

contents=$(cd "$work" && find . -mindepth 1 ! -name problems | sed 's|^\./||' | sort | tr '\n' ' ')
[ "$contents" = "LICENSE.txt shutdown-timer.exe " ] ||
    echo "the ZIP holds $contents- not shutdown-timer.exe and LICENSE.txt alone" >>"$problems"

if [ -s "$exe" ]; then
    subsystem=$($objdump -p "$exe" | sed -n 's/^Subsystem[[:space:]]*//p')
    case $subsystem in
        *"Windows GUI"*) ;;
        *) echo "shutdown-timer.exe is not a GUI program: subsystem $subsystem" >>"$problems" ;;
    esac
    if $objdump -h "$exe" | grep -q '\.debug_'; then
        echo "shutdown-timer.exe is not stripped" >>"$problems"
    fi
    # Windows compares DLL names without regard to case. API set names
    # (api-ms-win-...) are no files: the loader maps them onto system DLLs.
    $objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | while read -r dll; do
        case $(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]') in
            api-ms-win-*|ext-ms-win-*) continue ;;
        esac
        ls "$system32" | grep -qixF "$dll" ||
            echo "shutdown-timer.exe needs $dll, which is not part of Windows" >>"$problems"
    done
else
    echo "not in the ZIP: shutdown-timer.exe" >>"$problems"
fi

echo "shutdown-timer.exe: $(stat -c %s "$exe" 2>/dev/null || echo 0) bytes; the ZIP: $(stat -c %s "$zip") bytes"
if [ -s "$problems" ]; then
    cat "$problems"
    exit 1
fi
echo "the ZIP holds the one program, which needs nothing beside it"
