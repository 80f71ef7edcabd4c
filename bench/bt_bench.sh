#!/usr/bin/env bash
# BitTorrent benchmark: a 1 GiB torrent from one, then four seeders found through a local
# opentracker, downloaded by Dorvu's engine, qbittorrent-nox and transmission-cli in the same run;
# then resident memory with 1000 paused torrents, Dorvu against qbittorrent-nox.
# Runs in a network namespace of its own with only the loopback interface: nothing leaves the
# machine. Needs root (unshare) and: opentracker qbittorrent-nox transmission-cli curl.
# Usage: bench/bt_bench.sh [build folder]   (DORVU_BENCH_MIB=1024, DORVU_BENCH_IDLE=1000,
#        DORVU_BENCH_SEEDERS="1 4"; empty for the idle test alone)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DORVU_BENCH_NETNS:-}" ]; then
    missing=()
    command -v opentracker >/dev/null || missing+=(opentracker)
    command -v qbittorrent-nox >/dev/null || missing+=(qbittorrent-nox)
    command -v transmission-cli >/dev/null || missing+=(transmission-cli)
    command -v curl >/dev/null || missing+=(curl)
    command -v bc >/dev/null || missing+=(bc)
    if [ ${#missing[@]} -gt 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    mkdir -p "${1:-$top/build-bench}"
    build=$(cd "${1:-$top/build-bench}" && pwd)
    # A build folder configured already (with the benchmarks on) is used as it is.
    [ -f "$build/build.ninja" ] \
        || cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVU_BUILD_BENCH=ON -DDORVU_BUILD_TESTS=ON -DDORVU_CORE_ONLY=ON >/dev/null
    cmake --build "$build" --target bench_bt >/dev/null
fi
build=$(cd "${1:-$top/build-bench}" && pwd)
if [ -z "${DORVU_BENCH_NETNS:-}" ]; then
    exec unshare -n env DORVU_BENCH_NETNS=1 bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$build"
fi

bin="$build/bench/bench_bt"
mib="${DORVU_BENCH_MIB:-1024}"
many="${DORVU_BENCH_IDLE:-1000}"
work=$(mktemp -d /tmp/dorvu-btbench.XXXXXX)
chmod 755 "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l | xargs printf '%.2f'; }
wait_for() { # seconds, command...
    local limit=$1; shift
    local end=$(( $(date +%s) + limit ))
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.2
    done
}

seeder_runs="${DORVU_BENCH_SEEDERS-1 4}" # empty: only the idle test
if [ -n "$seeder_runs" ]; then
    tport=6969
    mkdir -p "$work/tracker"
    echo "Making a ${mib} MiB payload and its torrent..."
    # The tracker serves the torrents of its whitelist only.
    "$bin" make "$work/seed" "$mib" "http://127.0.0.1:$tport/announce" > "$work/tracker/whitelist"
    chmod -R a+rX "$work/tracker"
    opentracker -i 127.0.0.1 -p $tport -P $tport -d "$work/tracker" -w whitelist >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    torrent="$work/seed/payload.torrent"
    size=$(stat -c %s "$work/seed/payload.bin")
fi

run_dorvu() {
    rm -rf "$work/out-dorvu" "$XDG_DATA_HOME/Dorvu" "$XDG_CONFIG_HOME/Dorvu"
    mkdir -p "$work/out-dorvu"
    "$bin" dorvu "$torrent" "$work/out-dorvu"
}

qbt_info() { curl -s "http://127.0.0.1:8089/api/v2/torrents/info"; }
qbt_start() { # profile, extra arguments...
    local profile=$1; shift
    mkdir -p "$profile/qBittorrent/config" "$work/out-qbt"
    cat > "$profile/qBittorrent/config/qBittorrent.conf" <<CONF
[LegalNotice]
Accepted=true

[BitTorrent]
Session\DHTEnabled=false
Session\LSDEnabled=false
Session\PeXEnabled=false
Session\Port=6890
Session\Interface=lo
Session\InterfaceName=lo
Session\InterfaceAddress=127.0.0.30
Session\DefaultSavePath=$work/out-qbt
Session\QueueingSystemEnabled=false
Session\AnonymousModeEnabled=false

[Network]
PortForwardingEnabled=false

[Preferences]
Connection\ResolvePeerCountries=false
Connection\UPnP=false
Downloads\SavePath=$work/out-qbt
WebUI\Address=127.0.0.1
WebUI\Port=8089
WebUI\LocalHostAuth=false
WebUI\UPnP=false
CONF
    qbittorrent-nox --profile="$profile" "$@" >/dev/null 2>&1 &
    qbt_pid=$!
    pids+=($qbt_pid)
    wait_for 30 bash -c "curl -s -o /dev/null http://127.0.0.1:8089/api/v2/app/version"
}
qbt_stop() { kill "$qbt_pid" 2>/dev/null || true; wait "$qbt_pid" 2>/dev/null || true; }

run_qbt() {
    rm -rf "$work/qbt" "$work/out-qbt"
    local t0; t0=$(now)
    qbt_start "$work/qbt" "--save-path=$work/out-qbt" "$torrent"
    wait_for 900 bash -c "curl -s http://127.0.0.1:8089/api/v2/torrents/info | grep -q '\"progress\":1[,}]'" || { echo fail; qbt_stop; return; }
    elapsed "$t0"
    qbt_stop
}

run_transmission() {
    rm -rf "$work/tr" "$work/out-tr" "$work/tr-done"
    mkdir -p "$work/tr" "$work/out-tr"
    cat > "$work/tr/settings.json" <<CONF
{ "dht-enabled": false, "lpd-enabled": false, "pex-enabled": false, "port-forwarding-enabled": false,
  "blocklist-enabled": false, "bind-address-ipv4": "127.0.0.40", "peer-port": 6891,
  "download-dir": "$work/out-tr", "ratio-limit-enabled": false, "speed-limit-down-enabled": false,
  "speed-limit-up-enabled": false, "rpc-enabled": false }
CONF
    printf '#!/bin/sh\ntouch %s\n' "$work/tr-done" > "$work/tr/done.sh"
    chmod +x "$work/tr/done.sh"
    local t0; t0=$(now)
    transmission-cli -g "$work/tr" -w "$work/out-tr" -M -f "$work/tr/done.sh" "$torrent" >/dev/null 2>&1 &
    local pid=$!
    pids+=($pid)
    wait_for 120 test -e "$work/tr-done" || { echo fail; kill $pid; return; }
    elapsed "$t0"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

ratio() { # a / b, or n/a when either is not a number
    if [[ "$1" =~ ^[0-9.]+$ && "$2" =~ ^[0-9.]+$ ]] && [ "$(echo "$2 > 0" | bc)" = 1 ]; then
        echo "$1 / $2" | bc -l | xargs printf '%.2f'
    else
        echo n/a
    fi
}

best_of() { printf '%s\n' "$@" | grep -E '^[0-9.]+$' | sort -g | head -1; }

for seeders in $seeder_runs; do
    "$bin" seed "$work/seed" "$seeders" > "$work/seed.log" &
    seed_pid=$!
    pids+=($seed_pid)
    wait_for 30 grep -q seeding "$work/seed.log"
    sleep 3 # let every seeder announce
    # Each client twice, taking turns, best of two: the order of the runs does not decide.
    d1=$(run_dorvu); q1=$(run_qbt); d2=$(run_dorvu); q2=$(run_qbt)
    d=$(best_of "$d1" "$d2"); q=$(best_of "$q1" "$q2")
    # transmission-cli never connects to peers on 127.0.0.0/8 (it takes them for martian
    # addresses), so on loopback it can only be run by hand: DORVU_BENCH_TRANSMISSION=1.
    t="n/a"
    [ -z "${DORVU_BENCH_TRANSMISSION:-}" ] || t=$(run_transmission)
    best=$(best_of "$q" "$t")
    echo "seeders=$seeders size=${size}B  dorvu=${d}s ($d1 $d2)  qbittorrent-nox=${q}s ($q1 $q2)  transmission-cli=${t}  dorvu/best-other=$(ratio "$d" "${best:-0}")"
    kill "$seed_pid"
    wait "$seed_pid" 2>/dev/null || true
done

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

echo "Making $many small torrents for the idle test..."
"$bin" many "$work/many" "$many"
read -r dorvu_kb dorvu_added dorvu_load dorvu_cpu < <(rm -rf "$XDG_DATA_HOME/Dorvu"; "$bin" idle "$work/many" "$many")
rm -rf "$work/qbt-idle" "$work/out-qbt"
t0=$(now)
qbt_start "$work/qbt-idle" --add-paused=true "--save-path=$work/many" "$work"/many/t*.torrent
wait_for 120 bash -c "[ \$(curl -s http://127.0.0.1:8089/api/v2/torrents/info | grep -o '\"hash\"' | wc -l) -ge $many ]" || true
qbt_load=$(elapsed "$t0")
qbt_count=$(qbt_info | grep -o '"hash"' | wc -l)
# The same as Dorvu's: settle 10 s, then CPU over a quiet 20 s, then the resident memory.
sleep 10
c0=$(cpu_ticks "$qbt_pid")
sleep 20
c1=$(cpu_ticks "$qbt_pid")
qbt_cpu=$(echo "100 * ($c1 - $c0) / $(getconf CLK_TCK) / 20" | bc -l | xargs printf '%.2f')
qbt_kb=$(awk '/VmRSS/ {print $2}' "/proc/$qbt_pid/status")
qbt_stop
echo "idle: torrents=$many  dorvu=${dorvu_kb}kB (${dorvu_added} set up in ${dorvu_load}s, cpu ${dorvu_cpu}%)  qbittorrent-nox=${qbt_kb}kB (${qbt_count} loaded in ${qbt_load}s, cpu ${qbt_cpu}%)  dorvu/qbittorrent memory=$(ratio "$dorvu_kb" "$qbt_kb")"
