#!/bin/sh
# Installs Pelgath-Setup.exe silently under Wine into stand-in Pelora program
# folders, installs it again over the first install, and uninstalls it: the
# program's four files, the uninstaller, the uninstall entry and the Start-menu
# shortcut arrive and leave, and every file of the host's stays as it was.
#   test-installer.sh <wine-run.sh> <Pelgath-Setup.exe> <program folder>
#                     <pelgath.exe as installed, without debug symbols> <version>
#                     <pelgath.ico>
# The prefix's registry is shared with the tests that run beside this one, but
# only this test touches the uninstaller's registration.
set -euf
wine_run=$1
setup=$2
program=$3
stripped=$4
version=$5
icon=$6
files="pelgath.exe deutsch.mo pelgath_en.chm pelgath_de.chm"
uninstaller=Pelgath-Uninstall.exe
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall\\Pelgath"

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

# The value $1 of the uninstall entry, as reg prints it: "<type> <data>".
entry_value() {
    "$wine_run" reg query "$key" /v "$1" | tr -d '\r' |
        sed -n "s/^ *$1 *\(REG_[A-Z_]*\) *\(.*\)\$/\1 \2/p"
}

# The file the installed program is for: what the install must equal.
built_file() {
    if [ "$1" = pelgath.exe ]; then echo "$stripped"; else echo "$program/$1"; fi
}

# The images of the icon of a Windows program $1, as icotool writes them out,
# in folder $2.
icon_images() {
    mkdir -p "$2"
    if [ "${1%.ico}" = "$1" ]; then
        wrestool -x --type=14 -o "$work/group.ico" "$1" || fail "no icon in $1"
        set -- "$work/group.ico" "$2"
    fi
    icotool -x -o "$2" "$1"
    # The file names begin with the icon file's own name.
    for f in $(ls "$2"); do mv "$2/$f" "$2/image_${f#*_}"; done
}

# The installer and the uninstaller show the program's own icon.
expect_program_icon() {
    rm -rf "$work/icons"
    icon_images "$icon" "$work/icons/program"
    icon_images "$1" "$work/icons/other"
    [ "$(ls "$work/icons/other")" = "$(ls "$work/icons/program")" ] || fail "$1 has other icon sizes"
    for f in $(ls "$work/icons/program"); do
        cmp -s "$work/icons/program/$f" "$work/icons/other/$f" || fail "$1 has another icon ($f)"
    done
}

case="icons"
expect_program_icon "$setup"

shortcut=$("$wine_run" winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Pelgath.lnk' | tr -d '\r')

# Whether the shortcut holds the folder path $1 as one of its UTF-16 texts:
# the working folder (the target's path is kept in the system's code page).
# Each text follows its length in two bytes, which strings may read as a
# first character.
shortcut_holds() {
    strings -el "$shortcut" |
        want=$1 awk 'BEGIN { w = ENVIRON["want"] } $0 == w || substr($0, 2) == w { found = 1 } END { exit !found }'
}

# Installs into $folder (Windows path $win) and checks what the install leaves.
install() {
    # /D= must come last and unquoted: it takes the rest of the command line.
    # Wine would quote a word holding a space, so the path goes in as words,
    # which Wine joins with single spaces.
    # shellcheck disable=SC2086
    "$wine_run" "$setup" /S /D=$win || fail "the installer ended with status $?"
    expect_listing "$folder" "$host_files $files $uninstaller" "after the install"
    for f in $files; do
        cmp -s "$(built_file "$f")" "$folder/$f" || fail "the installed $f differs from the built one"
    done
    expect_host_untouched "$folder" "$host_files" "after the install"

    [ "$(entry_value UninstallString)" = "REG_SZ \"$win\\$uninstaller\"" ] ||
        fail "the uninstaller is not registered for $win"
    [ "$(entry_value DisplayVersion)" = "REG_SZ $version" ] || fail "DisplayVersion: $(entry_value DisplayVersion)"
    [ "$(entry_value Publisher)" = "REG_SZ The Pelgath developers" ] || fail "Publisher: $(entry_value Publisher)"
    [ "$(entry_value DisplayIcon)" = "REG_SZ $win\\pelgath.exe,0" ] || fail "DisplayIcon: $(entry_value DisplayIcon)"
    # In KiB: at least the four files, at most a KiB more for each.
    size=$(entry_value EstimatedSize | sed -n 's/^REG_DWORD \(0x[0-9a-fA-F]*\)$/\1/p')
    [ -n "$size" ] || fail "EstimatedSize: $(entry_value EstimatedSize)"
    bytes=0
    for f in $files; do bytes=$((bytes + $(wc -c < "$folder/$f"))); done
    [ $((size * 1024)) -ge $bytes ] && [ $((size * 1024)) -le $((bytes + 4 * 1024)) ] ||
        fail "EstimatedSize $((size)) KiB for $bytes bytes"
    entries=$("$wine_run" reg query "$uninstall" /s | tr -d '\r' | grep -c 'DisplayName *REG_SZ *Pelgath$' || true)
    [ "$entries" = 1 ] || fail "$entries uninstall entries named Pelgath"

    # For all users, starting the installed program in the host's folder.
    [ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
    strings "$shortcut" | grep -qxF "$win\\pelgath.exe" || fail "the shortcut does not start $win\\pelgath.exe"
    shortcut_holds "$win" || fail "the shortcut's working folder is not $win"

    # The program itself knows the version the installer registered.
    [ "$("$wine_run" "$folder/pelgath.exe" --version </dev/null | tr -d '\r')" = "Pelgath $version" ] ||
        fail "pelgath.exe --version does not print Pelgath $version"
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

    install
    expect_program_icon "$folder/$uninstaller"
    # Again over the first install, as an update would: an older file is
    # replaced, and the entry stays one.
    printf 'an older build' > "$folder/pelgath.exe"
    install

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
    [ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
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
