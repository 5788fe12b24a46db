#!/bin/sh
# Builds the import benchmark in Release into build-bench/ and runs it: whole
# import runs of each format on generated data, with their figures and goals.
# Arguments go to the benchmark (--help lists them).
#
# With --windows first, it also builds the Windows benchmark into
# build-windows/ and runs it under Wine (prefix build-windows/wine), after the
# Linux one, on the same data in the same folder, and sets the two builds'
# figures side by side: processor time per record, own time per record and
# the ratio to the floor.  PELGATH_BENCH_BUILD and
# PELGATH_WINDOWS_BUILD name other build folders.
set -e
cd "$(dirname "$0")/.."
linux_build=${PELGATH_BENCH_BUILD:-build-bench}
windows_build=${PELGATH_WINDOWS_BUILD:-build-windows}
windows=
if [ "$1" = --windows ]; then
    windows=yes
    shift
fi
scripts/install-deps.sh ${windows:+windows}
cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$linux_build" -j "$(nproc)" --target import_benchmark
if [ -z "$windows" ]; then
    exec "$linux_build/bench/import_benchmark" "$@"
fi

wx=$(scripts/build-wxmsw.sh)
cmake -S . -B "$windows_build" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DWX_CONFIG="$wx/bin/wx-config" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(pwd)/scripts/wine-run.sh" >/dev/null
cmake --build "$windows_build" -j "$(nproc)" --target import_benchmark

export WINEPREFIX="$(pwd)/$windows_build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
scripts/wine-prefix.sh
# The prefix's server is started here, in the foreground, so that its own
# processor time can be read: Wine does work for the program there that the
# program's own figures do not count.  A server already running for the
# prefix is used instead, without that figure, and left running at the end:
# the one started here then ends at once, finding the prefix taken.
wineserver -f -p >/dev/null 2>&1 </dev/null &
server=$!
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
wine winepath -w / </dev/null >/dev/null 2>&1
# Ours while it runs (a process that ended may wait as a zombie, state Z).
state=$(awk '{ print $3 }' "/proc/$server/stat" 2>/dev/null || true)
if [ -n "$state" ] && [ "$state" != Z ]; then
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$results"' EXIT
else
    server=
fi

# Both generate their data into the same folder: the generator gives the
# same bytes on both systems.
parent=${TMPDIR:-/tmp}
# The server's user and system time in clock ticks; nothing when it is not ours.
server_ticks() {
    [ -z "$server" ] || awk '{ print $14 + $15 }' "/proc/$server/stat" 2>/dev/null || true
}

echo "=== Linux build"
{ "$linux_build/bench/import_benchmark" --folder "$parent" "$@" || echo $? >"$results/failed"; } |
    tee "$results/linux"
echo
echo "=== Windows build under Wine"
before=$(server_ticks)
{ wine "$windows_build/bench/import_benchmark.exe" --folder "$(wine winepath -w "$parent" 2>/dev/null)" "$@" \
    </dev/null || echo $? >"$results/failed"; } | tr -d '\r' | tee "$results/windows"
after=$(server_ticks)
if [ -n "$before" ] && [ -n "$after" ]; then
    echo "Wine's server used $(echo "$before $after $(getconf CLK_TCK)" |
        awk '{ printf "%.2f", ($2 - $1) / $3 }') s of processor time during the Windows run (data generation included)"
fi

echo
echo "The Windows build beside the Linux build: an import run's processor time per record, its own"
echo "time per record (the processor time less the floor's) and the ratio of its time to the floor's:"
awk '
    FNR == 1 { file++ }
    /^[^ ]/ { name = $0; if (file == 1) names[++count] = name }
    /^  processor/ { cpu[file, name] = $4 }
    /^  own time/ { own[file, name] = $3 }
    /^  ratio/ { floorRatio[file, name] = $2 }
    function figure(value, format) { return value == "" ? "-" : sprintf(format, value) }
    END {
        goal = 1.5
        printf "  %-44s %26s %17s %15s\n", "", "processor (us)", "own time (ns)", "ratio to floor"
        printf "  %-44s %8s %8s %8s %8s %8s %7s %7s\n", "", "Linux", "Windows", "W / L", "Linux", "Windows",
            "Linux", "Windows"
        for (i = 1; i <= count; i++) {
            n = names[i]
            if (cpu[1, n] == "")
                continue
            if (cpu[2, n] == "") {
                printf "  %-44s %8.3f %8s\n", n, cpu[1, n], "none"
                continue
            }
            ratio = cpu[2, n] / cpu[1, n]
            printf "  %-44s %8.3f %8.3f %8.2f %8s %8s %7s %7s  %s\n", n, cpu[1, n], cpu[2, n], ratio,
                figure(own[1, n], "%.0f"), figure(own[2, n], "%.0f"), figure(floorRatio[1, n], "%.2f"),
                figure(floorRatio[2, n], "%.2f"), ratio <= goal ? "met" : "MISSED"
        }
        printf "  Goals: Windows at most %.1f times Linux (the verdict), own time at most 120 ns, ratio to the floor\n", goal
        printf "  at most 2.5 (imports again and checks have neither: they are set beside an import).\n"
    }' "$results/linux" "$results/windows"
# As the benchmark itself: a run that failed fails, missed goals do not.
[ ! -f "$results/failed" ]
