#!/bin/sh
# Renders the application icon's bitmaps from data/icons/shutdown-timer.svg.
# The results are kept in the tree, so builds need none of these tools; run this
# after changing the SVG. Needs Debian's librsvg2-bin and imagemagick.
set -eu

icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
svg=$icons/shutdown-timer.svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 32 48; do
    rsvg-convert --width=$size --height=$size "$svg" --output="$work/$size.png"
done

mkdir -p "$icons/32x32"
cp "$work/32.png" "$icons/32x32/shutdown-timer.png"
# The Windows icon: the three sizes the shell picks from, as 32-bit images.
convert "$work/16.png" "$work/32.png" "$work/48.png" "$icons/shutdown-timer.ico"
