#!/usr/bin/env bash
# Large inputs (JSON Viewer, Base64 decode) in the desktop window on a virtual display:
# time to the result and how long the page stood still meanwhile.
#   bash bench/large_input_window.sh [SIZE_MB]    (after: bash scripts/build.sh ui host)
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

dbus-run-session -- node bench/large_input_window.mjs "${1:-20}" 2>/dev/null
