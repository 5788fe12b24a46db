#!/bin/sh
# Runs a Windows test program ($2...) under the emulator ($1) beside a folder
# that it cannot write, named in Windows' spelling in
# PELGATH_READ_ONLY_FOLDER, as a user without administrator rights finds
# Program Files.  The folder's mode is 0555; for root (the tests run as root
# in CI) it is also immutable, as root's permission override would pass the
# mode by: under Wine the files are opened by the Wine server, which the
# whole suite shares and which keeps that override, so dropping it from the
# test's own process changes nothing.  Where the folder cannot be made
# immutable (a file system without the attribute) the test finds it writable
# and skips, saying so.
set -e
emulator=$1
shift
folder=$(mktemp -d)
trap 'chattr -i "$folder" 2>/dev/null || true; chmod 755 "$folder"; rm -rf "$folder"' EXIT
PELGATH_READ_ONLY_FOLDER=$("$emulator" winepath -w "$folder" 2>/dev/null)
export PELGATH_READ_ONLY_FOLDER
chmod 555 "$folder"
if [ "$(id -u)" = 0 ]; then
    chattr +i "$folder" 2>/dev/null || true
fi
"$emulator" "$@"
