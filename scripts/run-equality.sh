#!/bin/sh
# Builds conversion_equality in Release into build-eq/ (or
# $PELGATH_EQUALITY_BUILD) and runs it: the program's own conversions of a
# source line's columns against their plain rules, over random texts, by
# default 300 million Julian Dates under each runtime (a few minutes on two
# cores).  Arguments go to the program (--help lists them); it ends with
# status 1 at the first mismatch.
#
# Where the system has no German locale, the one the start-up tests use is
# compiled into the build folder (LOCPATH), so the decimal comma is compared
# on any machine with localedef.
set -e
cd "$(dirname "$0")/.."
build=${PELGATH_EQUALITY_BUILD:-build-eq}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target conversion_equality
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\{0,1\}8' && command -v localedef >/dev/null; then
    tests/app/make-locales.sh "$build/tests/app/locales" >/dev/null
    export LOCPATH="$(pwd)/$build/tests/app/locales"
fi
exec "$build/tests/equality/conversion_equality" "$@"
