#!/bin/sh
# Builds the import benchmark in Release into build-bench/ and runs it: whole
# import runs of each format on generated data, with their figures and goals.
# Arguments go to the benchmark (--help lists them).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$(nproc)" --target import_benchmark
exec build-bench/bench/import_benchmark "$@"
