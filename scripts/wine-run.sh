#!/bin/sh
# Runs one Windows program under Wine in the Windows build's own prefix
# (build-windows/wine, made by scripts/run-windows-tests.sh): the ctest
# emulator of the Windows build.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$here/build-windows/wine}"
export WINEDEBUG=-all
# No downloads of Wine's Mono and Gecko when the prefix is first made, and no
# menu entries on the Linux desktop for the installer's Start-menu shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec wine "$@"
