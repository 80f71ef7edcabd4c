#!/usr/bin/env bash
# Builds the BitTorrent pane's tests and the tests that run task threads under ThreadSanitizer
# (build-tsan/) and runs them once. Each process writes its reports to build-tsan/tsan-reports/;
# the script lists them and fails when there is one. Too slow for scripts/test.sh: run it after a
# change to what the window, the supervisor and the task threads share.
#
# Qt, libtorrent and libcurl are not instrumented: scripts/tsan.supp says which of their internals
# are left out and why. Extra arguments go to ctest (-R to narrow the run, say).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-tsan"
tests=(mainwindow_btpane tasks_bttaskpane core_engine_bt_btdownload core_engine_httpftp_segmenteddownload core_engine_httpftp_filewriter
       core_engine_httpftp_curldispatcher
       core_engine_dvumanager core_supervisor_policingthread core_supervisor_policingtorrent
       core_supervisor_policingcrash core_supervisor_policingdownload)

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVU_SANITIZE=thread \
    -DDORVU_BUILD_TESTS=ON -DDORVU_CORE_ONLY=OFF -DDORVU_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
cmake --build "$build" --target "${tests[@]}" -j"${DORVU_JOBS:-4}"

reports="$build/tsan-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Accesses inside the uninstrumented libraries go unseen anyway; so do the library calls they make.
# The programs the tests start report into the same folder, and keep their own exit codes; the
# tests start programs from threaded processes.
export TSAN_OPTIONS="ignore_noninstrumented_modules=1:exitcode=0:die_after_fork=0:suppressions=$top/scripts/tsan.supp:log_path=$reports/tsan:halt_on_error=0:history_size=4:second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen
regex="^($(IFS='|'; echo "${tests[*]}"))\$"
status=0
# The sanitizer's shadow memory needs the fixed address layout that randomisation may break.
setarch "$(uname -m)" -R ctest --test-dir "$build" --no-tests=error --output-on-failure -j2 --timeout 1800 \
    -R "$regex" "$@" || status=$?
if compgen -G "$reports/tsan.*" >/dev/null; then
    echo "ThreadSanitizer reports (in $reports):"
    grep -h '^SUMMARY' "$reports"/tsan.* | sort | uniq -c | sort -rn
    status=1
fi
exit "$status"
