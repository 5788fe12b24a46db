#!/bin/sh
# Compiles the system locales the start-up tests run under into the folder $1,
# for LOCPATH: the tests need not find them installed on the machine.  $1/none
# stays empty, a system where no locale but C is installed.
set -e
mkdir -p "$1/none"
for locale in de_DE en_US; do
    [ -f "$1/$locale.UTF-8/LC_CTYPE" ] || localedef -i "$locale" -f UTF-8 "$1/$locale.UTF-8"
done
