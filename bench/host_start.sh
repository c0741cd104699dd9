#!/usr/bin/env bash
# Start-up time (exec to the page loaded and to its first paint) and resident
# and proportional memory of the desktop host and its web-engine processes,
# with and without the engine's compositing mode, on a virtual display.
#   bash bench/host_start.sh [runs]    (after: bash scripts/build.sh ui host)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
export BRAMBIX_DESKTOP=${BRAMBIX_DESKTOP:-$PWD/build/native/brambix-desktop}

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' <"$work/display")"

dbus-run-session -- node bench/host_start.mjs "${1:-5}" 2>/dev/null
