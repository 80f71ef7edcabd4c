#!/usr/bin/env bash
# The long run of the fuzz tests: every reader of outside input with many more cases than the test
# run gives it, under AddressSanitizer and UndefinedBehaviorSanitizer, over several seeds.
#   bench/fuzz.sh [cases per reader, default 200000] [seeds, default 3]
# A failure prints the seed and case; replay it with DORVU_FUZZ_SEED and DORVU_FUZZ_ITERATIONS set,
# then add the input as a row of the reader's own test table.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cases=${1:-200000}
seeds=${2:-3}
san="$top/build-asan"
cmake -S "$top" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORVU_SANITIZE=ON -DDORVU_BUILD_TESTS=ON \
    -DDORVU_CORE_ONLY=OFF -DDORVU_BUILD_BENCH=OFF >/dev/null
cmake --build "$san" --target sanitizer_tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Readers that start a server or a process per case get a tenth of the cases.
for seed in $(seq 1 "$seeds"); do
    for test in $(ctest --test-dir "$san" -L fuzz -N | sed -n 's/^ *Test *#[0-9]*: //p'); do
        n=$cases
        case $test in *httpresponses|*fuzzipc|*pluginresults) n=$((cases / 100 > 0 ? cases / 100 : 1)) ;; esac
        echo "== $test: seed $seed, $n cases"
        DORVU_FUZZ_SEED=$seed DORVU_FUZZ_ITERATIONS=$n "$san/tests/$test" || { echo "FAILED: $test seed $seed"; exit 1; }
    done
done
echo "fuzz: all readers held"
