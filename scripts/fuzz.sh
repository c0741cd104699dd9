#!/usr/bin/env bash
# Builds every fuzz target (core/tools/*/fuzz/*_fuzz.cpp) with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, and runs each
# briefly from its seed corpus. A crash, a sanitizer report or an input that
# runs longer than 5 s fails the script.
#
#   bash scripts/fuzz.sh                 # about 30 s of fuzzing in all
#   BRAMBIX_FUZZ_SECONDS=600 bash scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

total_seconds=${BRAMBIX_FUZZ_SECONDS:-30}
out=build/fuzz
mkdir -p "$out"

mapfile -t targets < <(find core/tools -path '*/fuzz/*_fuzz.cpp' | sort)
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets."
  exit 0
fi
# The logic the targets can reach: the shared routines and the sources of the
# tools that have fuzz targets, without the command-line verbs, the WebAssembly
# bindings and the tests. Other tools stay out, with the libraries they link.
mapfile -t tool_dirs < <(for t in "${targets[@]}"; do dirname "$(dirname "$t")"; done | sort -u)
mapfile -t sources < <(find core/lib "${tool_dirs[@]}" -name '*.cpp' \
  -not -path '*/tests/*' -not -path '*/fuzz/*' -not -name 'cli*.cpp' -not -name 'bindings*.cpp' | sort)

cat >"$out/Makefile" <<MAKE
CXX := clang++
FLAGS := -std=c++20 -g -O1 -fno-sanitize-recover=undefined -DFMT_HEADER_ONLY -I$PWD
SOURCES := ${sources[*]}
OBJECTS := \$(SOURCES:%.cpp=obj/%.o)
TARGETS := $(for t in "${targets[@]}"; do printf '%s ' "bin/$(basename "$t" .cpp)"; done)

all: \$(TARGETS)

obj/%.o: $PWD/%.cpp
	@mkdir -p \$(dir \$@)
	\$(CXX) \$(FLAGS) -fsanitize=fuzzer-no-link,address,undefined -MMD -MP -c \$< -o \$@

$(for t in "${targets[@]}"; do
  name=$(basename "$t" .cpp)
  printf 'bin/%s: %s $(OBJECTS)\n\t@mkdir -p bin\n\t$(CXX) $(FLAGS) -fsanitize=fuzzer,address,undefined $^ -o $@\n\n' "$name" "$PWD/$t"
done)
-include \$(OBJECTS:.o=.d)
MAKE

echo "Building ${#targets[@]} fuzz target(s) in $out"
make -s -C "$out" -j"$(nproc)"

seconds=$(( total_seconds / ${#targets[@]} ))
(( seconds > 0 )) || seconds=1
for target in "${targets[@]}"; do
  name=$(basename "$target" .cpp)
  seeds=$(dirname "$target")/corpus
  work="$out/corpus/$name"   # new inputs go here, not into the committed seeds
  mkdir -p "$work"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1)
  dictionary=$(dirname "$target")/${name%_fuzz}.dict
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  echo "== fuzzing $name for ${seconds}s"
  "$out/bin/$name" "${options[@]}" "$work" "$seeds"
done
