#!/bin/sh
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time (60 seconds unless given): sh scripts/fuzz.sh [SECONDS] [NAME...]
# A crash leaves its input in build-fuzz/crashes/<harness>/; keep it as a regression input in
# tests/fuzz/regressions/<harness>/ once fixed.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
[ $# -gt 0 ] && shift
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
for name in $names; do
    corpus=build-fuzz/corpus/$name
    crashes=build-fuzz/crashes/$name
    mkdir -p "$corpus" "$crashes"
    ./build-fuzz/fuzz_${name}_seeds --write-seeds "$corpus"
    [ -d "tests/fuzz/regressions/$name" ] && cp tests/fuzz/regressions/$name/* "$corpus"/ 2>/dev/null || true
    echo "== $name: $SECONDS_EACH s"
    ./build-fuzz/fuzz_$name -max_total_time="$SECONDS_EACH" -max_len=1100000 -rss_limit_mb=4096 \
        -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" 2>&1 |
        grep -E 'DONE.*cov|Done [0-9]+ runs|ERROR|SUMMARY' || true
done
