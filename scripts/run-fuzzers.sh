#!/bin/sh
# Builds the libFuzzer targets with clang (ASan and UBSan on) into build-fuzz/
# and runs each from its seed corpus in tests/fuzz/corpus/ for a bounded time.
#   scripts/run-fuzzers.sh                 every target, 25 seconds each (as CI runs them)
#   scripts/run-fuzzers.sh 3600 valt_esz   one target for an hour
# Inputs found to add coverage collect in build-fuzz/corpus/<target>; an input
# that crashes is kept as build-fuzz/crashes/<target>-crash-* and ends the
# script with a failure.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-25}
[ $# -gt 0 ] && shift
targets=${*:-line_conversion text_mode_reader valt_esz star_catalogue observation_file}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPELGATH_FUZZ=ON >/dev/null
set --
for target in $targets; do
    set -- "$@" "fuzz_$target"
done
cmake --build build-fuzz -j "$(nproc)" --target "$@"

export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in $targets; do
    mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
    log="build-fuzz/fuzz_$target.log"
    if "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$target-" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        echo "fuzz_$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log")"
    else
        echo "fuzz_$target FAILED; the input is in build-fuzz/crashes/, the whole output in $log:"
        grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|NEW_FUNC' "$log" | tail -60
        status=1
    fi
done
exit $status
