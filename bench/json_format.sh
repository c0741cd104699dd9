#!/usr/bin/env bash
# `brambix json format` against `jq .` and Node's JSON.stringify(JSON.parse(text), null, 2)
# on one generated document (100 MB by default), timed side by side in one hyperfine
# run, with each program's peak memory (maximum resident set size).
#   bash bench/json_format.sh [SIZE_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-100}
BRAMBIX=${BRAMBIX:-$PWD/build/native/brambix}  # another build's command can be measured instead
[ -x "$BRAMBIX" ] || bash scripts/build.sh native >/dev/null
command -v jq >/dev/null || { echo "jq is needed (scripts/setup.sh installs it)" >&2; exit 1; }

DATA=build/bench-data
input="$DATA/json_format_${size}mb.json"
mkdir -p "$DATA"
[ -s "$input" ] || python3 bench/json_document.py "$input" "$size"

ours="$BRAMBIX json format <$input"
jq_cmd="jq . <$input"
node_cmd="node -e 'process.stdout.write(JSON.stringify(JSON.parse(require(\"fs\").readFileSync(0, \"utf8\")), null, 2) + \"\\n\")' <$input"

# The three must agree before their times mean anything (jq writes 1.0 as 1.0, so
# only its line count is compared).
cmp <(bash -c "$ours") <(bash -c "$node_cmd") >/dev/null || { echo "brambix and Node disagree" >&2; exit 1; }
[ "$(bash -c "$ours" | wc -l)" = "$(bash -c "$jq_cmd" | wc -l)" ] || { echo "brambix and jq disagree" >&2; exit 1; }

json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json" \
  -n brambix "$ours >/dev/null" -n jq "$jq_cmd >/dev/null" -n node "$node_cmd >/dev/null" >/dev/null

peak_kib() { /usr/bin/time -v bash -c "$1 >/dev/null" 2>&1 | awk -F': ' '/Maximum resident/ {print $2}'; }

input_kib=$(($(stat -c %s "$input") / 1024))
python3 - "$json" "$input_kib" "$(peak_kib "$ours")" "$(peak_kib "$jq_cmd")" "$(peak_kib "$node_cmd")" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
input_kib = int(sys.argv[2])
peaks = dict(zip(["brambix", "jq", "node"], map(int, sys.argv[3:6])))
ours = results["brambix"]["mean"]
print(f"input {input_kib / 1024:.0f} MiB")
print("| program | mean time | ± | brambix faster by | peak memory | peak / input |")
print("|---|---|---|---|---|---|")
for name in ["brambix", "jq", "node"]:
    r = results[name]
    print(f"| {name} | {r['mean']:.3f} s | {r['stddev']:.3f} s | {r['mean'] / ours:.2f}x | "
          f"{peaks[name] / 1024:.0f} MiB | {peaks[name] / input_kib:.2f}x |")
PY
