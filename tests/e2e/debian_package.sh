#!/bin/sh
# Builds the Debian package the way a distribution does, with
# dpkg-buildpackage in a clean copy of the source tree, and checks the result
# with lintian: no error and no warning. In a git checkout the copy holds what
# git tracks or would track; elsewhere everything but the build directories.
# The package's own run of the unit and widget tests is left out (nocheck)
# unless DEB_BUILD_OPTIONS asks otherwise: the test command runs them on the
# tree's build and under the sanitizers, and building them again here would
# double the time of the whole Linux run.
# Usage: debian_package.sh SOURCE_DIR
set -eu

source=$1
for tool in dpkg-buildpackage dpkg-checkbuilddeps lintian tar; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/shutdown-timer-deb.XXXXXX")
# A failed build is kept for a look at its log and tree.
trap 'if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "kept $work"; fi' EXIT
status=1
mkdir "$work/shutdown-timer"
if command -v git >/dev/null && git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Files deleted but not yet committed are listed and missing: tar skips them.
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        tar --create --file=- --directory="$source" --null --files-from=- --no-recursion \
            --ignore-failed-read 2>/dev/null
else
    tar --create --file=- --directory="$source" --exclude='./build*' --exclude='./obj-*' \
        --exclude=./debian/.debhelper --exclude=./debian/shutdown-timer .
fi | tar --extract --directory="$work/shutdown-timer"

cd "$work/shutdown-timer"
# Missing build dependencies are the installer's fault (scripts/install-deps.sh).
dpkg-checkbuilddeps

log=$work/build.log
start=$(date +%s)
DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-nocheck parallel=$(nproc)}
export DEB_BUILD_OPTIONS
if ! dpkg-buildpackage -us -uc -b >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "dpkg-buildpackage failed; the whole log is $log"
    exit 1
fi
echo "dpkg-buildpackage took $(($(date +%s) - start)) s"

status=0
fail() {
    echo "$*"
    status=1
}

set -- "$work"/shutdown-timer_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { fail "no single shutdown-timer_*.deb was built: $*"; exit 1; }
deb=$1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

# The tests ran in the package build and passed, unless they were switched off.
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*) ;;
*) grep -q "100% tests passed, 0 tests failed out of [1-9]" "$log" ||
       fail "the package build ran no tests, or not all passed" ;;
esac

contents=$(dpkg-deb --contents "$deb")
for file in \
    ./usr/bin/shutdown-timer \
    ./usr/share/applications/shutdown-timer.desktop \
    ./usr/share/icons/hicolor/256x256/apps/shutdown-timer.png \
    ./usr/share/icons/hicolor/scalable/apps/shutdown-timer.svg \
    ./usr/share/metainfo/io.github.shutdown_timer.ShutDown.metainfo.xml \
    ./usr/share/man/man1/shutdown-timer.1.gz \
    ./usr/share/doc/shutdown-timer/copyright \
    ./usr/share/doc/shutdown-timer/changelog.gz
do
    printf '%s\n' "$contents" | grep -q " $file\$" || fail "not in the package: $file"
done

# Informational tags are shown, only errors and warnings fail.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings"
exit $status
