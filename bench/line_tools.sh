#!/usr/bin/env bash
# Line Tools' Process on 1,000,000 lines (about 16 MB of mixed words and numbers)
# in the built view in headless Chromium, beside GNU sort in en_US.UTF-8 on the
# same file: A→Z against `sort`, Remove duplicates against `awk '!seen[$0]++'`,
# and Natural (no reference with the same order; its time alone). Each pair must
# give the same lines first. Also the Regex Tester's runner: 1,000 highlighted
# matches on a 1 MB text, with the page's longest task meanwhile.
#   bash bench/line_tools.sh [LINES]    (after bash scripts/build.sh wasm ui)
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-1000000}
DATA=build/bench-data
mkdir -p "$DATA"

# GNU sort needs the locale generated; the list of locales is the system's.
if ! locale -a | grep -qi '^en_US\.utf-\?8$'; then
  sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  locale-gen >/dev/null
fi

file="$DATA/lines_${lines}.txt"
[ -s "$file" ] || node -e '
  // Words in three spellings with numbers inside and after them, and some repeats.
  const words = ["alpha", "Bravo", "charlie", "DELTA", "echo", "foxtrot", "Golf", "hotel", "india", "juliet"];
  let seed = 42;
  const next = () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0);
  const out = [];
  for (let i = 0; i < Number(process.argv[1]); i++) {
    const w = words[next() % words.length] + words[next() % words.length].toLowerCase();
    out.push(next() % 2 ? `${w}${next() % 100000}` : `${w}-${next() % 1000}x${next() % 100}`);
  }
  process.stdout.write(out.join("\n") + "\n");
' "$lines" >"$file"

reference_sorted="$DATA/lines_${lines}.sorted"
reference_unique="$DATA/lines_${lines}.unique"
time_of() { # time_of OUTPUT COMMAND...: milliseconds of the best of three runs
  local best=999999999
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "${@:2}" >"$1"
    end=$(date +%s%N)
    best=$(((end - start) / 1000000 < best ? (end - start) / 1000000 : best))
  done
  echo "$best"
}
sort_ms=$(LC_ALL=en_US.UTF-8 time_of "$reference_sorted" sort "$file")
awk_ms=$(time_of "$reference_unique" awk '!seen[$0]++' "$file")
echo "input: $(wc -l <"$file") lines, $(($(stat -c %s "$file") / 1024 / 1024)) MiB"
echo "GNU sort (en_US.UTF-8): ${sort_ms} ms; awk dedupe: ${awk_ms} ms (best of 3)"

BRAMBIX_BENCH_ONLY=${BRAMBIX_BENCH_ONLY:-} BRAMBIX_BENCH_FILE="$file" BRAMBIX_BENCH_SORTED="$reference_sorted" BRAMBIX_BENCH_UNIQUE="$reference_unique" \
  BRAMBIX_BENCH_SORT_MS="$sort_ms" BRAMBIX_BENCH_AWK_MS="$awk_ms" node bench/line_tools_ui.mjs
