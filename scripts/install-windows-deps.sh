#!/bin/sh
# Debian packages for the Windows cross build and its tests under Wine
# (scripts/test-windows.sh). With --icons also the tools that render the
# icon's bitmaps from its SVG (scripts/render-icons.sh).
set -eu

packages="cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest"
if [ "${1:-}" = "--icons" ]; then
    packages="$packages librsvg2-bin imagemagick"
fi

export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086 # the list is meant to split into package names
apt-get install -y --no-install-recommends $packages
