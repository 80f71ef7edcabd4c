#!/usr/bin/env bash
# Installs what is missing, builds everything once and runs every test headless; then runs the
# engine's tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup-deps.sh"
export QT_QPA_PLATFORM=offscreen

"$top/scripts/build.sh"
(cd "$top/build" && ctest --output-on-failure -j"$jobs" --timeout 600)

if [ "${DORVU_SKIP_SANITIZERS:-0}" != 1 ]; then
    san="$top/build-asan"
    cmake -S "$top" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORVU_SANITIZE=ON -DDORVU_CORE_ONLY=ON >/dev/null
    cmake --build "$san"
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    (cd "$san" && ctest --output-on-failure -j"$jobs" -L core -LE nosan --timeout 900)
fi
