#!/usr/bin/env bash
# Builds the parts named (native, wasm, ui), or all of them.
# native: the core, the brambix command, tests and benchmarks (build/native)
# wasm:   the core as a WebAssembly ES module (build/wasm)
# ui:     the interface, which embeds that module (build/ui)
set -euo pipefail
source "$(dirname "$0")/setup.sh"

parts=("$@")
((${#parts[@]})) || parts=(native wasm ui)

for part in "${parts[@]}"; do
  case "$part" in
    native)
      cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build build/native
      ;;
    wasm)
      emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build build/wasm
      ;;
    ui)
      npx vite build --logLevel warn
      ;;
    *)
      echo "Unknown part: $part (native, wasm or ui)" >&2
      exit 2
      ;;
  esac
done
