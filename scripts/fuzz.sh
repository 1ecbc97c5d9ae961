#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), starting from its stored corpus. Prints the
# executions and coverage of each target; stops at the first crash, naming the input that
# reproduces it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "Usage: scripts/fuzz.sh [SECONDS]   (each target runs SECONDS, default 60)" >&2
    exit 2
fi

source scripts/packages.sh
install_missing_packages cmake make clang-14 libclang-rt-14-dev libfuzzer-14-dev

out=build-fuzz
cmake -S fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$out" -j"$(nproc)"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
printf '%-18s %12s %10s %10s %8s\n' target executions coverage new corpus
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    # New inputs go to the build folder; the stored seeds stay as they are.
    work=$out/corpus/$target
    crashes=$out/crashes/$target
    log=$out/logs/$target.log
    mkdir -p "$work" "$crashes" "$(dirname "$log")"
    if ! "$out/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
            -rss_limit_mb=2048 -artifact_prefix="$crashes/" "$work" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        reproducer=$(grep -o 'Test unit written to .*' "$log" | tail -n 1 | sed 's/Test unit written to //')
        echo >&2
        echo "$target: crashed; reproduce with: $out/fuzz_$target ${reproducer:-(see $log)}" >&2
        echo "Full log: $log" >&2
        exit 1
    fi
    executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    initial=$(grep -o 'INITED cov: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    final=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
    printf '%-18s %12s %10s %10s %8s\n' "$target" "$executions" "$final" "+$((final - ${initial:-0}))" \
        "$(ls "$work" | wc -l)"
done
