#!/usr/bin/env bash
# Runs a desktop-window benchmark on a virtual display (Xvfb, a free display
# number) with a private D-Bus session, after set-up:
#   bash bench/on_virtual_display.sh node bench/host_start.mjs 5
# BRAMBIX_DESKTOP: the host executable (default build/native/brambix-desktop).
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

dbus-run-session -- "$@" 2>/dev/null
