#!/usr/bin/env bash
# End-to-end tests of the desktop window: starts Xvfb on a free display and a
# private D-Bus session, then runs the window's tests against the built host.
#   BRAMBIX_DESKTOP  the host executable (default build/native/brambix-desktop)
#   BRAMBIX_SHOTS    where screenshots are kept (default: a temporary folder)
#   BRAMBIX_TRAY_WATCHER  the stand-in tray host (default: beside the host executable)
set -euo pipefail
source "$(dirname "$0")/../../../scripts/setup.sh"

export BRAMBIX_DESKTOP=${BRAMBIX_DESKTOP:-$PWD/build/native/brambix-desktop}
export BRAMBIX_UI_DIR=${BRAMBIX_UI_DIR:-$PWD/build/ui}
export BRAMBIX_TRAY_WATCHER=${BRAMBIX_TRAY_WATCHER:-$(dirname "$BRAMBIX_DESKTOP")/brambix-tray-watcher-stub}
if [ ! -x "$BRAMBIX_DESKTOP" ]; then
  echo "No desktop host at $BRAMBIX_DESKTOP; build it with: bash scripts/build.sh ui host" >&2
  exit 1
fi
if [ ! -x "$BRAMBIX_TRAY_WATCHER" ]; then
  echo "No stand-in tray host at $BRAMBIX_TRAY_WATCHER; build it with: bash scripts/build.sh host" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export BRAMBIX_SHOTS=${BRAMBIX_SHOTS:-$work}
mkdir -p "$BRAMBIX_SHOTS"

# -displayfd: Xvfb picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$work/display")"

# The session bus gives the window its single-instance handover; its own
# services (portals, accessibility) only chatter, so their output is kept aside.
# One file at a time: each starts its own host, which on a shared session bus
# would hand over to a host still running, and shares the one keyboard focus.
dbus-run-session -- node --test --test-reporter=spec --test-concurrency=1 --test-timeout=300000 \
  host/tests/e2e/window.test.mjs host/tests/e2e/shell_in_window.test.mjs \
  host/tests/e2e/commands.test.mjs host/tests/e2e/links.test.mjs host/tests/e2e/tray.test.mjs \
  host/tests/e2e/save_dialog.test.mjs host/tests/e2e/json_viewer_in_window.test.mjs \
  host/tests/e2e/base64_in_window.test.mjs host/tests/e2e/navigation.test.mjs \
  host/tests/e2e/update.test.mjs host/tests/e2e/hash_in_window.test.mjs \
  host/tests/e2e/regex_in_window.test.mjs host/tests/e2e/time_tools_in_window.test.mjs \
  host/tests/e2e/compression_in_window.test.mjs host/tests/e2e/image_converter_in_window.test.mjs \
  host/tests/e2e/xml_inspector_in_window.test.mjs host/tests/e2e/previews_in_window.test.mjs \
  host/tests/e2e/certificates_in_window.test.mjs host/tests/e2e/preview_restart_in_window.test.mjs \
  host/tests/e2e/curl_har_in_window.test.mjs host/tests/e2e/metadata_in_window.test.mjs \
  host/tests/e2e/pdf_in_window.test.mjs host/tests/e2e/config_tools_in_window.test.mjs \
  host/tests/e2e/diagrams_in_window.test.mjs host/tests/e2e/email_reader_in_window.test.mjs \
  2>"$work/session.log" ||
  { status=$?; echo "--- session log" >&2; tail -n 40 "$work/session.log" >&2; exit "$status"; }
