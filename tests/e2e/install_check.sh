#!/bin/sh
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry, icons, AppStream metadata and manual page land where desktops
# and man look for them, and that Debian's validators accept the entry, the
# metadata and the page.
# Usage: install_check.sh BUILD_DIR
set -eu

build=$1
for tool in desktop-file-validate appstreamcli man file; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() {
    echo "$*"
    status=1
}

metainfo=share/metainfo/io.github.shutdown_timer.ShutDown.metainfo.xml
manpage=share/man/man1/shutdown-timer.1
for file in \
    bin/shutdown-timer \
    share/applications/shutdown-timer.desktop \
    share/icons/hicolor/scalable/apps/shutdown-timer.svg \
    $metainfo \
    $manpage
do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/shutdown-timer" ] || fail "bin/shutdown-timer is not executable"

# Every size desktops ask for, each rendered at the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x${size}/apps/shutdown-timer.png
    if [ ! -s "$prefix/$png" ]; then
        fail "not installed: $png"
    elif ! file "$prefix/$png" | grep -q "PNG image data, $size x $size,"; then
        fail "$png is not a $size x $size PNG: $(file -b "$prefix/$png")"
    fi
done

desktop-file-validate "$prefix/share/applications/shutdown-timer.desktop" || status=1
for key in StartupNotify=true X-GNOME-SingleWindow=true 'Actions=InOneHour;' \
           '[Desktop Action InOneHour]' 'Name=Shut down in 1 hour' 'Exec=shutdown-timer --in 1h'; do
    grep -qxF "$key" "$prefix/share/applications/shutdown-timer.desktop" ||
        fail "the desktop entry lacks $key"
done

appstreamcli validate --no-net "$prefix/$metainfo" || status=1
# The tree as a software centre reads it: metadata, its desktop entry and icon together.
appstreamcli validate-tree --no-net "$prefix" || status=1
# What distributions and software centres need beyond what the validator demands.
for tag in '<project_license>GPL-3.0-or-later<' '<developer_name>' '<launchable ' \
           '<content_rating ' '<screenshot type="default">'; do
    grep -qF "$tag" "$prefix/$metainfo" || fail "the AppStream metadata lacks $tag"
done

# The page as man shows it, with groff's warnings.
page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$prefix/$manpage" 2>"$prefix/man.err") ||
    fail "man -l failed on $manpage"
if [ -s "$prefix/man.err" ]; then
    fail "man -l warns about $manpage:"
    cat "$prefix/man.err"
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES 'EXIT STATUS'; do
    printf '%s\n' "$page" | grep -qx "$section" || fail "the manual page has no $section section"
done
printf '%s\n' "$page" | grep -q "shutdown-timer - power the computer off" ||
    fail "the manual page's NAME line is not what whatis and apropos read"
# Every option the installed program offers is described in the page.
help=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/shutdown-timer" --help 2>/dev/null) ||
    fail "shutdown-timer --help failed"
options=$(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "shutdown-timer --help names no options"
for option in $options; do
    printf '%s\n' "$page" | grep -q -- "^ *$option\b\|, $option\b" ||
        fail "the manual page does not describe $option"
done
exit $status
