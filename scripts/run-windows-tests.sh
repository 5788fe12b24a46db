#!/bin/sh
# Runs the Windows build's tests (scripts/build-windows.sh) with ctest under
# Wine, in a Wine prefix of the build's own (build-windows/wine, made once)
# and one virtual display for the whole suite.  PELGATH_WINDOWS_BUILD names
# another build folder than build-windows.
set -e
cd "$(dirname "$0")/.."
export PELGATH_WINDOWS_BUILD="${PELGATH_WINDOWS_BUILD:-build-windows}"
export WINEPREFIX="$(pwd)/$PELGATH_WINDOWS_BUILD/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
scripts/wine-prefix.sh

# One server for every test: a process start then costs a tenth of a second.
# One may be running already for the prefix, for another run of the suite or
# a program the developer started (wineserver then ends with status 2): that
# one is left running at the end, as it is not this script's to stop.
if wineserver -p >/dev/null 2>&1 </dev/null; then
    trap 'wineserver -k 2>/dev/null || true' EXIT
fi
# The first program of a new server also starts Wine's own background
# programs, which hold that program's output open until the server ends:
# started before ctest, they do not make a test wait for its timeout.  The
# desktop among them must start on the virtual display, or no window opens.
# A test still running after two minutes (ten times the slowest) has hung,
# most likely on a message box that no one answers, and fails.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    wine winepath -w / </dev/null >/dev/null 2>&1
    exec ctest --test-dir "$PELGATH_WINDOWS_BUILD" --output-on-failure -j "$(nproc)" \
        --timeout 120 "$@"' sh "$@"
