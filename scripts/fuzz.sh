#!/bin/sh
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them.
#
#   sh scripts/fuzz.sh [SECONDS] [NAME...]
#       each harness for SECONDS (60 unless given)
#   sh scripts/fuzz.sh --report [--runs N] [--seconds S] [NAME...]
#       each harness, one after another, until N executions (10^6 unless given) or S seconds
#       (no limit unless given), whichever comes first; then a table of executions, speed,
#       coverage, corpus and findings per harness (also in build-fuzz/report.txt)
#
# A crash leaves its input in build-fuzz/crashes/<harness>/; keep it as a regression input in
# tests/fuzz/regressions/<harness>/ once fixed.
set -eu
cd "$(dirname "$0")/.."
report=0
runs=-1
seconds_each=60
if [ "${1:-}" = "--report" ]; then
    report=1
    runs=1000000
    seconds_each=0
    shift
    while [ $# -gt 0 ]; do
        case "$1" in
        --runs) runs=$2; shift 2 ;;
        --seconds) seconds_each=$2; shift 2 ;;
        *) break ;;
        esac
    done
elif [ $# -gt 0 ]; then
    seconds_each=$1
    shift
fi
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi
CXX=clang++ cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
names="$*"
if [ -z "$names" ]; then
    names=$(ls tests/fuzz/Fuzz*.cpp | sed 's|.*/Fuzz||; s|\.cpp$||' | grep -v '^Driver$\|^Harness$')
fi
table=build-fuzz/report.txt
if [ "$report" -eq 1 ]; then
    printf '%-18s %12s %8s %10s %8s %8s %8s %s\n' harness executions seconds exec/s cov ft corpus \
        findings >"$table"
fi
for name in $names; do
    corpus=build-fuzz/corpus/$name
    crashes=build-fuzz/crashes/$name
    log=build-fuzz/log-$name.txt
    mkdir -p "$corpus" "$crashes"
    ./build-fuzz/fuzz_${name}_seeds --write-seeds "$corpus"
    [ -d "tests/fuzz/regressions/$name" ] && cp tests/fuzz/regressions/$name/* "$corpus"/ 2>/dev/null || true
    found_before=$(ls "$crashes" | wc -l)
    if [ "$report" -eq 1 ]; then
        echo "== $name: up to $runs executions$( [ "$seconds_each" -gt 0 ] && echo " or $seconds_each s")"
    else
        echo "== $name: $seconds_each s"
    fi
    start=$(date +%s)
    # -timeout: an input that takes longer than 10 s counts as a finding (a hang).
    ./build-fuzz/fuzz_$name -runs="$runs" -max_total_time="$seconds_each" -timeout=10 \
        -max_len=1100000 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 \
        "$corpus" >"$log" 2>&1 || true
    elapsed=$(( $(date +%s) - start ))
    grep -E 'DONE.*cov|Done [0-9]+ runs|ERROR|SUMMARY' "$log" || true
    if [ "$report" -eq 1 ]; then
        executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
        last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
        cov=$(echo "$last" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
        ft=$(echo "$last" | sed -n 's/.*ft: \([0-9]*\).*/\1/p')
        corp=$(echo "$last" | sed -n 's/.*corp: \([0-9]*\).*/\1/p')
        findings=$(( $(ls "$crashes" | wc -l) - found_before ))
        printf '%-18s %12s %8s %10s %8s %8s %8s %s\n' "$name" "${executions:-?}" "$elapsed" \
            "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$findings" >>"$table"
    fi
done
if [ "$report" -eq 1 ]; then
    echo
    cat "$table"
fi
