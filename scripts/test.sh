#!/usr/bin/env bash
# Runs every test: the sizes of the interface and the core's modules against their
# budgets (scripts/check-sizes.mjs), the core, command line and desktop host (GoogleTest through
# CTest), the interface's type check and unit tests (vitest), end-to-end tests
# in headless Chromium (Playwright) against the built interface, the real
# desktop window under Xvfb, and the static checks (scripts/lint.sh).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# Each step has a time limit, so that a test that hangs fails the run with its
# output instead of holding it until the outer limit ends it silently. timeout
# signals the step's whole process group (servers, Xvfb, hosts it started).
step() {
  local name=$1 limit=$2
  shift 2
  echo "== $name ($(date +%T))"
  local status=0
  timeout --kill-after=20s "$limit" "$@" || status=$?
  if ((status == 124 || status == 137)); then
    echo "== $name did not finish within $limit" >&2
  fi
  return "$status"
}

step "build" 45m bash scripts/build.sh native wasm ui host
step "sizes against their budgets" 5m bash -c 'node --test scripts/check-sizes.test.mjs && node scripts/check-sizes.mjs'
# The fuzz targets build apart (315 sanitized objects), so that the fuzz step's
# limit counts only fuzzing and a busy machine fails it only on a finding.
step "build (fuzz targets)" 40m bash scripts/build.sh fuzz
step "core, command line and desktop host" 15m ctest --test-dir build/native --output-on-failure --parallel 2 --timeout 600
step "fuzz targets (libFuzzer, 3 s each)" 10m bash scripts/fuzz.sh
step "interface type check" 10m npx tsc --noEmit -p tsconfig.json
step "interface unit tests" 15m npx vitest run
step "end-to-end" 25m npx playwright test
step "desktop window (Xvfb and a D-Bus session)" 20m bash host/tests/e2e/run.sh
step "lint (layers, C++ formatting, eslint)" 10m bash scripts/lint.sh
echo "== all tests passed ($(date +%T))"
