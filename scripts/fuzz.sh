#!/usr/bin/env bash
# Builds every fuzz target (registered in CMake: brambix_tool's FUZZ and
# core/lib/*/fuzz/*_fuzz.cpp) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, and runs each briefly from its seed
# corpus. A crash, a sanitizer report or an input that runs longer than 5 s
# fails the script.
#
#   bash scripts/fuzz.sh                 # about 30 s of fuzzing in all
#   BRAMBIX_FUZZ_SECONDS=600 bash scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

total_seconds=${BRAMBIX_FUZZ_SECONDS:-30}
out=build/fuzz

# Debug gives no NDEBUG, so assertions stay on; the targets add -O1 themselves.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DBRAMBIX_FUZZ=ON >/dev/null
mapfile -t targets <"$out/fuzz-targets.txt"
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets."
  exit 0
fi
echo "Building ${#targets[@]} fuzz target(s) in $out"
cmake --build "$out" --target brambix_fuzz

seconds=$(( total_seconds / ${#targets[@]} ))
(( seconds > 0 )) || seconds=1
for line in "${targets[@]}"; do
  name=${line%%$'\t'*}
  folder=${line#*$'\t'}
  work="$out/corpus/$name"   # new inputs go here, not into the committed seeds
  mkdir -p "$work"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1)
  dictionary=$folder/${name%_fuzz}.dict
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  echo "== fuzzing $name for ${seconds}s"
  "$out/bin/$name" "${options[@]}" "$work" "$folder/corpus"
done
