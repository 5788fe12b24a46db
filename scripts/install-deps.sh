#!/bin/sh
# Installs, as root, the Debian packages the build, the program and the tests
# need, and only those that are missing (rsvg-convert and ImageMagick draw the
# program's pictures; libclang-rt-dev is the sanitizer runtime of whichever
# clang the release installs as "clang", as both come from llvm-defaults).
# With "windows", also what the Windows build needs: the MinGW-w64 cross
# compiler, Wine to run its tests, NSIS for its installer, the tools to unpack
# Debian's wxWidgets sources, and icotool for the icon file.
set -e
packages="cmake make g++ clang libclang-rt-dev libwxgtk3.2-dev libgtest-dev
          libchm-dev gettext fp-utils xvfb xauth locales librsvg2-bin imagemagick
          fuse3 libfuse3-dev pkg-config libfast-float-dev"
if [ "$1" = windows ]; then
    packages="$packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64
              nsis dpkg-dev xz-utils icoutils"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing. Run this script as root to install them." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends $missing
