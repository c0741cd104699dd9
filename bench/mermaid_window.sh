#!/usr/bin/env bash
# The Mermaid Renderer's largest admitted flowchart in the desktop window on a
# virtual display: time to the image and how long the page stood still meanwhile.
#   bash bench/mermaid_window.sh    (after: bash scripts/build.sh ui host)
exec bash "$(dirname "$0")/on_virtual_display.sh" node bench/mermaid_window.mjs
