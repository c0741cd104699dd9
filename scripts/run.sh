#!/usr/bin/env bash
# Builds Brambix and serves the interface on this machine in browser mode.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
bash scripts/build.sh wasm ui

port=${BRAMBIX_PORT:-4173}
echo
echo "Brambix is served at http://127.0.0.1:$port/ (open it in a browser; Ctrl+C stops it)."
exec npx vite preview --host 127.0.0.1 --port "$port" --strictPort
