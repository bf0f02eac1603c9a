#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset of CMakePresets.json, in build-fuzz/) and runs each
# one for the given number of seconds (300 unless told), at most five at once. Each target starts
# from its seed corpus in fuzz/corpus/<target> and keeps what it finds in
# build-fuzz/corpus-work/<target>, which later runs go on from; the repository is never written.
# Prints per target the runs, the time, the size of the work corpus and any crash file; fails if
# a target found a crash, a timeout or a broken property.
#   scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
targets=(page_text_fuzz text_encoding_fuzz extension_guard_fuzz address_fuzz line_breaks_fuzz)
parallel=5

cd "$top"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel 4

build="$top/build-fuzz"
work="$build/corpus-work"
logs="$build/fuzz-logs"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$logs" "$artifacts"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 UBSAN_OPTIONS=print_stacktrace=1

run() {
    local target=$1
    mkdir -p "$work/$target"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-" "$work/$target" "$top/fuzz/corpus/$target" \
        >"$logs/$target.log" 2>&1
}

pids=()
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        sleep 1
    done
    run "$target" &
    pids+=($!)
done
failed=0
for index in "${!targets[@]}"; do
    wait "${pids[$index]}" || failed=1
done

printf '%-22s %12s %8s %8s  %s\n' target runs seconds corpus crash
for target in "${targets[@]}"; do
    log="$logs/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    files=$(find "$work/$target" -type f | wc -l)
    crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    printf '%-22s %12s %8s %8s  %s\n' "$target" "${runs:-?}" "${time:-?}" "$files" "${crash:--}"
done
echo "Logs: $logs"
exit "$failed"
