#!/usr/bin/env bash
# Start-up time (exec to the page loaded and to its first paint) and resident
# and proportional memory of the desktop host and its web-engine processes,
# with and without the engine's compositing mode, on a virtual display.
#   bash bench/host_start.sh [runs]    (after: bash scripts/build.sh ui host)
exec bash "$(dirname "$0")/on_virtual_display.sh" node bench/host_start.mjs "${1:-5}"
