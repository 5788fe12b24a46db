#!/bin/sh
# Sets up what is missing, builds and runs every test; then the whole suite
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, and every
# fuzz target for a short while (docs/reliability.md).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/run-sanitized-tests.sh
scripts/run-fuzzers.sh 25
