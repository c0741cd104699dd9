#!/usr/bin/env bash
# Runs every test: the core, command line and desktop host (GoogleTest through
# CTest), the interface's type check and unit tests (vitest), end-to-end tests
# in headless Chromium (Playwright) against the built interface, and the real
# desktop window under Xvfb.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
bash scripts/build.sh native wasm ui host

echo "== core, command line and desktop host"
ctest --test-dir build/native --output-on-failure --parallel 2

echo "== fuzz targets (libFuzzer, briefly)"
bash scripts/fuzz.sh

echo "== interface type check"
npx tsc --noEmit -p tsconfig.json

echo "== interface unit tests"
npx vitest run

echo "== end-to-end"
npx playwright test

echo "== desktop window (Xvfb and a D-Bus session)"
bash host/tests/e2e/run.sh
