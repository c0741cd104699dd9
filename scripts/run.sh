#!/usr/bin/env bash
# Builds Brambix and opens its desktop window.
# BRAMBIX_BROWSER=1 serves the interface in browser mode instead (BRAMBIX_PORT, default 4173).
set -euo pipefail

# Without a display there is no window to open: say so before installing anything.
if [ "${BRAMBIX_BROWSER:-}" != 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here to open the Brambix window on; use it in a browser instead with: BRAMBIX_BROWSER=1 bash scripts/run.sh" >&2
  exit 1
fi

source "$(dirname "$0")/setup.sh"

if [ "${BRAMBIX_BROWSER:-}" = 1 ]; then
  bash scripts/build.sh wasm ui
  port=${BRAMBIX_PORT:-4173}
  echo
  echo "Brambix is served at http://127.0.0.1:$port/ (open it in a browser; Ctrl+C stops it)."
  exec npx vite preview --host 127.0.0.1 --port "$port" --strictPort
fi

bash scripts/build.sh wasm ui host
bash scripts/install-desktop-entry.sh build/native/brambix-desktop
exec build/native/brambix-desktop
