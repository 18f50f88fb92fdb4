#!/bin/sh
# Checks the Windows ZIP: the program is there, built for the GUI subsystem (no
# console window), with its Qt plugins in the folders Qt looks in; and every DLL
# that the program or any DLL in the package imports is either in the package
# or part of Windows (present in a Wine prefix's system32).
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
top=$work/$(basename "$zip" .zip)
bin=$top/bin
problems=$work/problems
: >"$problems"

for file in shutdown-timer.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll \
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    [ -s "$bin/$file" ] || echo "not in the ZIP: bin/$file" >>"$problems"
done

subsystem=$($objdump -p "$bin/shutdown-timer.exe" | sed -n 's/^Subsystem[[:space:]]*//p')
case $subsystem in
    *"Windows GUI"*) ;;
    *) echo "shutdown-timer.exe is not a GUI program: subsystem $subsystem" >>"$problems" ;;
esac

# Nothing of the build that does not belong in a package.
find "$top" -type f \( -name '*.a' -o -name '*Test.exe' -o -name '*.debug' \) \
    -exec echo "does not belong in the ZIP: {}" \; >>"$problems"

# Windows finds a DLL beside the module's executable or in system32, and
# compares names without regard to case. API set names (api-ms-win-...) are
# no files: the loader maps them onto system DLLs.
found_in() {
    ls "$1" | grep -qixF "$2"
}
api_set() {
    case $(printf '%s' "$1" | tr '[:upper:]' '[:lower:]') in
        api-ms-win-*|ext-ms-win-*) return 0 ;;
        *) return 1 ;;
    esac
}
find "$top" -type f \( -iname '*.exe' -o -iname '*.dll' \) | while read -r module; do
    $objdump -p "$module" | sed -n 's/^[[:space:]]*DLL Name: //p' | while read -r dll; do
        if ! api_set "$dll" && ! found_in "$bin" "$dll" && ! found_in "$system32" "$dll"; then
            echo "${module#"$top"/} needs $dll, which is neither in the ZIP nor in Windows" \
                >>"$problems"
        fi
    done
done

echo "$(find "$top" -type f | wc -l) files, $(du -sk "$top" | cut -f1) KiB unpacked"
if [ -s "$problems" ]; then
    cat "$problems"
    exit 1
fi
echo "the ZIP holds the program and everything it loads"
