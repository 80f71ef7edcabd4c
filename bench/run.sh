#!/usr/bin/env bash
# Installs what the benchmark compares against, builds it and runs it once.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
missing=()
command -v aria2c >/dev/null || missing+=(aria2)
command -v curl >/dev/null || missing+=(curl)
[ -x /usr/sbin/nginx ] || command -v nginx >/dev/null || missing+=(nginx-light)
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
build="$top/build-bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVU_BUILD_BENCH=ON -DDORVU_CORE_ONLY=ON >/dev/null
cmake --build "$build" --target bench_segmented
exec "$build/bench/bench_segmented" "$@"
