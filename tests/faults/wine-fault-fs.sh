#!/bin/sh
# Runs a Windows test program ($3...) under the emulator ($2) with fault_fs
# ($1, built for Linux) laid over Wine's temporary folder, where the test's
# hosts are made: the folder and the rules file, in Windows' spelling, in
# PELGATH_FAULT_FS_ROOT and PELGATH_FAULT_FS_RULES (tests/faults/FaultMountWindows.cpp).
# The daemon is this shell's child and, as fault_fs always does, ends with
# the process that started it, unmounting.  Without FUSE the daemon's errors
# are shown and the test program, finding no mount, skips and says why.
set -e
faultFs=$1
emulator=$2
shift 2
control=$(mktemp -d /tmp/pelgath-wine-fault-fs.XXXXXX)
daemon=
trap 'status=$?; [ -n "$daemon" ] && kill "$daemon" && wait "$daemon" || true; rm -rf "$control"; exit $status' EXIT
: >"$control/rules"
temp=$("$emulator" cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
folder=$("$emulator" winepath -u "$temp" 2>/dev/null)
if [ -z "$temp" ] || [ ! -d "$folder" ]; then
    echo "Wine names no temporary folder (\"$temp\")" >&2
    exit 1
fi
"$faultFs" "$folder" "$folder" "$control/rules" -f -s -o fsname=fault_fs 2>"$control/errors" &
daemon=$!
tries=0
until mountpoint -q "$folder" || [ $tries -ge 500 ] || ! kill -0 "$daemon" 2>/dev/null; do
    sleep 0.01
    tries=$((tries + 1))
done
if mountpoint -q "$folder"; then
    PELGATH_FAULT_FS_ROOT=$temp
    PELGATH_FAULT_FS_RULES=$("$emulator" winepath -w "$control/rules" 2>/dev/null)
    export PELGATH_FAULT_FS_ROOT PELGATH_FAULT_FS_RULES
else
    cat "$control/errors" >&2
fi
"$emulator" "$@"
