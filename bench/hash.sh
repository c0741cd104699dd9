#!/usr/bin/env bash
# `brambix hash sha256` against coreutils' sha256sum on one generated file (1 GiB by
# default), timed side by side in one hyperfine run after checking that both print
# the same digest, with each program's peak memory (maximum resident set size).
# The file is read from the page cache after the warm-up, so this measures hashing
# and reading, not the disk. Also times `brambix hash all` (eight digests in one pass)
# for reference.
#   bash bench/hash.sh [SIZE_MIB]
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1024}
BRAMBIX=${BRAMBIX:-$PWD/build/native/brambix}  # another build's command can be measured instead
[ -x "$BRAMBIX" ] || bash scripts/build.sh native >/dev/null

DATA=build/bench-data
input="$DATA/hash_${size}mib.bin"
mkdir -p "$DATA"
[ -s "$input" ] || head -c "$((size * 1024 * 1024))" /dev/urandom >"$input"

ours="$BRAMBIX hash sha256 $input"
reference="sha256sum $input"
all="$BRAMBIX hash all $input"

[ "$($ours)" = "$($reference)" ] || { echo "brambix and sha256sum disagree" >&2; exit 1; }

json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json" \
  -n brambix "$ours" -n sha256sum "$reference" -n "brambix all" "$all" >/dev/null

peak_kib() { /usr/bin/time -v $1 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}'; }

python3 - "$json" "$size" "$(peak_kib "$ours")" "$(peak_kib "$reference")" "$(peak_kib "$all")" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
size = int(sys.argv[2])
peaks = dict(zip(["brambix", "sha256sum", "brambix all"], map(int, sys.argv[3:6])))
reference = results["sha256sum"]["mean"]
print(f"input {size} MiB")
print("| program | mean time | ± | throughput | time / sha256sum's | peak memory |")
print("|---|---|---|---|---|---|")
for name in ["brambix", "sha256sum", "brambix all"]:
    r = results[name]
    print(f"| {name} | {r['mean']:.3f} s | {r['stddev']:.3f} s | {size / r['mean']:.0f} MiB/s | "
          f"{r['mean'] / reference:.2f}x | {peaks[name] / 1024:.1f} MiB |")
PY
