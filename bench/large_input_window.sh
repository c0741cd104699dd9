#!/usr/bin/env bash
# Large inputs (JSON Viewer, Base64 decode) in the desktop window on a virtual
# display: time to the result and how long the page stood still meanwhile.
#   bash bench/large_input_window.sh [SIZE_MB]    (after: bash scripts/build.sh ui host)
exec bash "$(dirname "$0")/on_virtual_display.sh" node bench/large_input_window.mjs "${1:-20}"
