#!/usr/bin/env bash
# Builds the parts named (native, wasm, ui, host), or all of them.
# native: the core, the brambix command, tests and benchmarks (build/native)
# wasm:   the core as a WebAssembly ES module (build/wasm)
# ui:     the interface, which embeds that module (build/ui)
# host:   the desktop window build/native/brambix-desktop, which embeds build/ui,
#         so it comes after ui (native builds it too, with whatever build/ui holds)
# fuzz:   the fuzz targets with libFuzzer and the sanitizers (build/fuzz, clang);
#         scripts/fuzz.sh runs them. Not in the default set: only tests need them.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

parts=("$@")
((${#parts[@]})) || parts=(native wasm ui host)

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
    host)
      cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build build/native --target brambix-desktop brambix_host_tests
      ;;
    fuzz)
      # Debug gives no NDEBUG, so assertions stay on; the targets add -O1 themselves.
      cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DBRAMBIX_FUZZ=ON >/dev/null
      cmake --build build/fuzz --target brambix_fuzz
      ;;
    *)
      echo "Unknown part: $part (native, wasm, ui, host or fuzz)" >&2
      exit 2
      ;;
  esac
done
