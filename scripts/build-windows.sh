#!/bin/sh
# Builds the Windows program from these sources into build-windows/: the
# program folder build-windows/program (pelgath.exe, deutsch.mo and the two
# help files, side by side as in the host's program folder), the test
# programs, and the installer build-windows/Pelgath-Setup.exe.  Installs what
# is missing, as root; wxMSW is built once and kept in /var/cache/pelgath.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
wx=$(scripts/build-wxmsw.sh)
cmake -S . -B build-windows \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DWX_CONFIG="$wx/bin/wx-config" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(pwd)/scripts/wine-run.sh" >/dev/null
cmake --build build-windows -j "$(nproc)"
