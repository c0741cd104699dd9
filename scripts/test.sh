#!/usr/bin/env bash
# Runs every test: the core and command line (GoogleTest through CTest), the
# interface's type check and unit tests (vitest), and end-to-end tests in
# headless Chromium (Playwright) against the built interface.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
bash scripts/build.sh native wasm ui

echo "== core and command line"
ctest --test-dir build/native --output-on-failure --parallel 2

echo "== interface type check"
npx tsc --noEmit -p tsconfig.json

echo "== interface unit tests"
npx vitest run

echo "== end-to-end"
npx playwright test
