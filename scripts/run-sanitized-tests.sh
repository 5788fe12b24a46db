#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there, the GUI tests under Xvfb as
# usual.  Any report of either sanitizer, or a leak, fails its test.  The
# only leaks let pass are those of scripts/lsan-third-party.supp.
set -e
cd "$(dirname "$0")/.."
scripts/build.sh build-asan -DPELGATH_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-third-party.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 300
