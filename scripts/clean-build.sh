# Sourced by the release and package scripts: a clean build of what ships.
#   clean_build WORK UI_DIR TARGET...
# Removes WORK's wasm, ui, native and stage folders, builds the WebAssembly core
# and the interface into WORK (unless UI_DIR names a built interface to use
# instead) and the named native targets into WORK/native. Sets built_ui_dir.
clean_build() {
  local work=$1 ui_dir=$2
  shift 2
  rm -rf "$work/wasm" "$work/ui" "$work/native" "$work/stage"
  mkdir -p "$work"
  if [ -z "$ui_dir" ]; then
    echo "== WebAssembly core"
    emcmake cmake -S . -B "$work/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$work/wasm"
    echo "== interface"
    BRAMBIX_WASM_DIR=$work/wasm BRAMBIX_UI_OUT=$work/ui npx vite build --logLevel warn
    ui_dir=$work/ui
  fi
  echo "== desktop host and command"
  cmake -S . -B "$work/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAMBIX_UI_DIR="$ui_dir" >/dev/null
  cmake --build "$work/native" --target "$@"
  built_ui_dir=$ui_dir
}
