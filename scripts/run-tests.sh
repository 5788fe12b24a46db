#!/bin/sh
# Sets up what is missing, builds and runs every test; then the whole suite
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, every
# fuzz target for a short while (docs/reliability.md), and last the Windows
# build's suite under Wine (wxMSW is built once per machine, about 20 minutes).
# A test that runs five minutes has hung, and fails.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
scripts/run-sanitized-tests.sh
scripts/run-fuzzers.sh 25
scripts/build-windows.sh
scripts/run-windows-tests.sh
