#!/usr/bin/env bash
# Installs what is missing, builds everything once and runs every test headless; then runs the
# tests of the engine, the supervisor and the window's task classes again under AddressSanitizer
# and UndefinedBehaviorSanitizer (DORVU_SKIP_SANITIZERS=1 leaves that second run out).
#
# Every option that decides which tests exist is given here, so that a value left in a build
# folder's cache cannot empty or shrink the run; each run builds and tests one and the same folder,
# and ctest fails when it finds no test at all. Under CI (CI=true) a missing fixture fails its test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup-deps.sh"
export QT_QPA_PLATFORM=offscreen

stamp() { date +%s; }
began=$(stamp)

# No debug information in the test builds (the sanitizers keep line tables for their reports): it
# is a third of the compile time and most of the link time, and no test reads it.
build="$top/build"
DORVU_BUILD_DIR="$build" "$top/scripts/build.sh" \
    -DDORVU_BUILD_TESTS=ON -DDORVU_CORE_ONLY=OFF -DDORVU_SANITIZE=OFF -DDORVU_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
built=$(stamp)
ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$jobs" --timeout 600
tested=$(stamp)
echo "timing: build $((built - began)) s, tests $((tested - built)) s"

if [ "${DORVU_SKIP_SANITIZERS:-0}" != 1 ]; then
    san="$top/build-asan"
    cmake -S "$top" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORVU_SANITIZE=ON -DDORVU_BUILD_TESTS=ON \
        -DDORVU_CORE_ONLY=OFF -DDORVU_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
    # Only the sanitized tests and the programs they start; the window and its program stay out.
    cmake --build "$san" --target sanitizer_tests
    sanBuilt=$(stamp)
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir "$san" --no-tests=error --output-on-failure -j"$jobs" -L san -LE nosan --timeout 900
    sanTested=$(stamp)
    echo "timing: sanitizer build $((sanBuilt - tested)) s, sanitizer tests $((sanTested - sanBuilt)) s"
fi
echo "timing: total $(( $(stamp) - began )) s"
