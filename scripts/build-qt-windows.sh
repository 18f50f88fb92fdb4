#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase only, static, so that the program is one
# .exe with Qt's plugins linked in) from Debian's own source of the host's Qt,
# with Debian's MinGW-w64, into a cache outside the tree; moc, rcc and uic come
# from the host's Qt. Does nothing when the cache already holds this version
# built with these options. Prints the install prefix on its last line.
#
#   scripts/build-qt-windows.sh [--print-prefix]
#
# Needs dpkg-dev (apt-get source), g++-mingw-w64-x86-64-posix, cmake, ninja and
# qt6-base-dev-tools; scripts/install-deps.sh test installs them. About half an
# hour on two cores.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# The host's Qt: its tools must be the same version as the libraries built here.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream%%-*}
cache=${SHUTDOWN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/shutdown-timer}
# The prefix names the kind of build and the marker lists every option, so a
# cache built another way is never taken for this one.
name=qt-$upstream-mingw-w64-static
prefix=$cache/$name
marker=$prefix/.built-from

# Static libraries; in the program's link, unused code is dropped (Qt turns on
# its gc-sections for static builds) and -Os keeps the rest small.
# Network stays for QLocalServer and QLocalSocket (named pipes on Windows),
# the channel of the one instance per session; its TLS back ends and the
# network-information plugin are left out. Tablet events are off (Debian's
# source leaves out wintab), so are Direct2D and the modules the program does
# not use. OpenGL stays at its default (dynamic): Qt 6.4's Windows platform
# plugin does not compile without it. The image-format plugins are left out:
# the program loads PNG only, which QtGui reads itself.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_network=ON -DFEATURE_localserver=ON
    -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF
    -DFEATURE_networklistmanager=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
)
expected="qt6-base $version ${options[*]}"

if [ -f "$marker" ] && [ "$(cat "$marker")" = "$expected" ]; then
    [ "${1:-}" = --print-prefix ] || echo "Qt for Windows $upstream is in $prefix"
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --print-prefix ]; then
    echo "No Qt for Windows in $prefix; run scripts/build-qt-windows.sh" >&2
    exit 1
fi

work=$cache/$name.work
mkdir -p "$work"
exec > >(tee "$cache/$name.log") 2>&1
echo "Building Qt $upstream for Windows in $work, installing into $prefix ($(date -u +%FT%TZ))"
started=$(date +%s)

# --- Debian's source of qt6-base -------------------------------------------
# The machine's own Debian package sources, listed once more as source
# packages, in a private apt configuration: the system's lists stay untouched.
src=$work/source
if [ ! -f "$src/.unpacked" ]; then
    apt=$work/apt
    rm -rf "$apt" "$src"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
    : >"$apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
    fi
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
    done
    aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list"
             -o "Dir::Etc::SourceParts=$apt/sources.list.d"
             -o "Dir::State::Lists=$apt/lists"
             -o "Dir::Cache=$apt/cache"
             -o "Debug::NoLocking=1")
    # A source list without source packages (a third-party repository) makes
    # update fail as a whole; what matters is that qt6-base is found below.
    apt-get "${aptopts[@]}" update -q || echo "apt-get update reported errors; trying on"
    (cd "$src" && apt-get "${aptopts[@]}" source -q "qt6-base=$version")
    touch "$src/.unpacked"
fi
qtsrc=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$qtsrc" ] || { echo "no qt6-base source in $src" >&2; exit 1; }

# Without Direct2D, Qt 6.4's Gui leaves out the DirectWrite font database that
# the Windows platform plugin still refers to; the plugin then keeps to its
# default GDI font database, as it does unless asked for DirectWrite.
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$qtsrc/src/plugins/platforms/windows/qwindowsintegration.cpp"

# --- Configure, build, install ---------------------------------------------
build=$work/build
# Installed straight into its place: Qt remembers its prefix. The marker written
# last tells a finished install from a broken one.
rm -rf "$prefix"
cmake -S "$qtsrc" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-qt.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}"
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$build"

echo "$expected" >"$marker"
# The source and the build tree take about 1.8 GB; only the install is kept.
rm -rf "$work"
echo "Qt for Windows built in $(( $(date +%s) - started )) s; $(du -sh "$prefix" | cut -f1) installed in $prefix"
echo "$prefix"
