#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program or the tests
# need and the machine lacks. Usage: install-deps.sh [run|test]
set -euo pipefail

purpose=${1:-test}

# librsvg2-bin renders the icons from their SVG (imagemagick, among the tests'
# packages, joins them into the Windows icon). qt6-l10n-tools has lupdate and
# lrelease for the program's translations, qt6-tools-dev CMake's functions for them.
# The idle time: libxcb-sync-dev and libx11-xcb-dev the X server's idle-time
# alarms, libxss-dev its count where it has none, libwayland-dev with
# wayland-protocols and plasma-wayland-protocols the compositor's notices;
# libxcb1-dev: the window ends a launcher's startup notification on X11 itself.
build=(cmake ninja-build make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
       librsvg2-bin fonts-liberation qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
       libxss-dev libwayland-dev wayland-protocols plasma-wayland-protocols libxcb1-dev
       libxcb-sync-dev libx11-xcb-dev)
# debhelper, fakeroot and lintian build and check the Debian package; man-db
# reads the manual page; qt6ct gives the end-to-end tests a dark colour scheme;
# fonts-noto-cjk draws the Japanese and Chinese window the tests measure;
# xfce4-notifyd is the real notification server whose button they click;
# libfaketime moves the program's clock on over the minutes it only counts;
# iproute2 makes a network of the tests' own. sway (headless) is the Wayland
# compositor the warning window and the idle time are tried on, through Qt's
# Wayland plugin (qt6-wayland), with wev as another program that is typed into
# (wtype) and grim for its screenshot.
tests=(clang-format googletest libgtest-dev dbus python3-dbusmock xvfb xauth xdotool imagemagick
       x11-utils desktop-file-utils appstream dpkg-dev file locales man-db debhelper fakeroot lintian
       qt6ct fonts-noto-cjk xfce4-notifyd libfaketime iproute2 sway qt6-wayland wev wtype grim)
# The Windows build: the cross compiler, Qt's source for Qt for Windows
# (apt-get source needs dpkg-dev), Wine to run it, NSIS for the installer,
# unzip to check the ZIP, locales for the en_GB locale the Windows end-to-end
# test runs in.
windows=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev nsis unzip locales)

missing() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            echo "$package"
        fi
    done
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install() {
    local options=("$@")
    local wanted=()
    mapfile -t wanted < <(missing "${packages[@]}")
    [ ${#wanted[@]} -eq 0 ] && return 0
    echo "Installing: ${wanted[*]}"
    if [ -z "${updated:-}" ]; then
        as_root apt-get update -q
        updated=1
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" "${wanted[@]}"
}

packages=("${build[@]}")
[ "$purpose" = test ] && packages+=("${tests[@]}")
install

if [ "$purpose" = test ]; then
    # Wine pulls in a desktop's worth of recommendations it does not need here.
    packages=("${windows[@]}")
    install --no-install-recommends
fi
