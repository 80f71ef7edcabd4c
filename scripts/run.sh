#!/usr/bin/env bash
# Installs what is missing, builds Dorvu and starts it. Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-$( [ "$(id -u)" -eq 0 ] && echo 1 || echo 0)}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No desktop to show it on: run on a virtual screen.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$top/build/bin/dorvu" "$@"
fi
exec "$top/build/bin/dorvu" "$@"
