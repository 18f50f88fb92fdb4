#!/bin/sh
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry, icons and AppStream metadata land where desktops look for
# them, and that Debian's validators accept the entry and the metadata.
# Usage: install_check.sh BUILD_DIR
set -eu

build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in \
    bin/shutdown-timer \
    share/applications/shutdown-timer.desktop \
    share/icons/hicolor/32x32/apps/shutdown-timer.png \
    share/icons/hicolor/scalable/apps/shutdown-timer.svg \
    share/metainfo/io.github.shutdown_timer.ShutDown.metainfo.xml
do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file"
        status=1
    fi
done
[ -x "$prefix/bin/shutdown-timer" ] || { echo "bin/shutdown-timer is not executable"; status=1; }

desktop-file-validate "$prefix/share/applications/shutdown-timer.desktop" || status=1
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || status=1
# The tree as a software centre reads it: metadata, its desktop entry and icon together.
appstreamcli validate-tree --no-net "$prefix" || status=1
exit $status
