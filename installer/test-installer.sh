#!/bin/sh
# Installs Pelgath-Setup.exe silently under Wine into stand-in Pelora program
# folders and uninstalls it again: the program's four files and the
# uninstaller arrive and leave, and every file of the host's stays as it was.
#   test-installer.sh <wine-run.sh> <Pelgath-Setup.exe> <program folder>
# The prefix's registry is shared with the tests that run beside this one, but
# only this test touches the uninstaller's registration.
set -euf
wine_run=$1
setup=$2
program=$3
files="pelgath.exe deutsch.mo pelgath_en.chm pelgath_de.chm"
uninstaller=Pelgath-Uninstall.exe
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelgath'

work=$(mktemp -d "${TMPDIR:-/tmp}/pelgath-installer.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The first Wine program of a new server starts Wine's background processes,
# which keep the standard output and error they are given until the server
# ends; were those ctest's pipes, ctest would wait for them until its timeout.
"$wine_run" winepath -w / </dev/null >/dev/null 2>&1

fail() {
    printf "FAIL (%s): %s\n" "$case" "$*" >&2
    exit 1
}

windows_path() {
    "$wine_run" winepath -w "$1" | tr -d '\r'
}

registered() {
    "$wine_run" reg query "$key" >/dev/null 2>&1
}

expect_listing() {
    [ -d "$1" ] || fail "$3: the folder is gone"
    actual=$(cd "$1" && ls -A | LC_ALL=C sort)
    expected=$(printf '%s\n' $2 | LC_ALL=C sort)
    [ "$actual" = "$expected" ] || fail "$3: the folder holds
$actual
instead of
$expected"
}

# Lays out a host folder $1 with the files $2 (each holding its own name and
# some bytes) and keeps a copy of each to compare with later.
make_host() {
    mkdir -p "$1" "$work/saved"
    for f in $2; do
        printf '%s of the host\r\n\0\377' "$f" > "$1/$f"
        cp "$1/$f" "$work/saved/$f"
    done
}

expect_host_untouched() {
    for f in $2; do
        cmp -s "$work/saved/$f" "$1/$f" || fail "$3: the host's $f was changed or removed"
    done
}

# One install and uninstall round in host folder $1 that starts with the
# files $2; of those, $3 are the host's own and must survive it all.
round_trip() {
    folder=$1
    host_files=$3
    make_host "$folder" "$2"
    win=$(windows_path "$folder")

    # /D= must come last and unquoted: it takes the rest of the command line.
    # Wine would quote a word holding a space, so the path goes in as words,
    # which Wine joins with single spaces.
    # shellcheck disable=SC2086
    "$wine_run" "$setup" /S /D=$win || fail "the installer ended with status $?"
    expect_listing "$folder" "$host_files $files $uninstaller" "after the install"
    for f in $files; do
        cmp -s "$program/$f" "$folder/$f" || fail "the installed $f differs from the program folder's"
    done
    expect_host_untouched "$folder" "$host_files" "after the install"
    "$wine_run" reg query "$key" /v UninstallString | tr -d '\r' |
        grep -qF "\"$win\\$uninstaller\"" || fail "the uninstaller is not registered for $win"

    # Run as a user runs it: it copies itself into the temporary folder and
    # returns at once; the copy removes the uninstaller last.  (Run in place
    # with _?= it would wait, but could not remove itself.)
    "$wine_run" "$folder/$uninstaller" /S || fail "the uninstaller ended with status $?"
    tries=0
    while [ -e "$folder/$uninstaller" ]; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "the uninstaller has not finished after a minute"
        sleep 0.2
    done
    ! registered || fail "the uninstaller's registration is left"
    expect_listing "$folder" "$host_files" "after the uninstall"
    expect_host_untouched "$folder" "$host_files" "after the uninstall"
    rm -rf "$work/saved"
}

# A Pelora folder with the user's import log and an older Pelgath, which the
# install replaces; a space in the path as in "Program Files".
case="Pelora folder"
round_trip "$work/Pelora 1" "Pelora.exe stars.db Pelgath.log pelgath.exe" "Pelora.exe stars.db Pelgath.log"

# Without stars.db the installer warns, and a silent install goes on.
case="folder without stars.db"
round_trip "$work/Pelora 2" "Pelora.exe" "Pelora.exe"
