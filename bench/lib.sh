# Sourced by the side-by-side benchmarks: the repository's root as the working
# folder, the command under test ($BRAMBIX, built when missing; BRAMBIX=<path>
# measures another build), the data folder ($DATA, not committed) and one
# routine that times programs and prints their table.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BRAMBIX=${BRAMBIX:-$PWD/build/native/brambix}
[ -x "$BRAMBIX" ] || bash scripts/build.sh native >/dev/null
DATA=build/bench-data
mkdir -p "$DATA"

peak_kib() { /usr/bin/time -f %M bash -c "$1 >/dev/null" 2>&1 >/dev/null | tail -1; }

# compare_programs WORK INPUT_BYTES BASELINE NAME COMMAND [NAME COMMAND ...]
# Times the commands (their output discarded) side by side in one hyperfine run,
# then measures each one's peak memory (maximum resident set size), and prints
# one table row per command: mean and spread, throughput over INPUT_BYTES, time
# relative to BASELINE's, peak memory and peak relative to the input.
compare_programs() {
  local work=$1 input_bytes=$2 baseline=$3
  shift 3
  local names=() commands=() arguments=() json
  while (($#)); do
    names+=("$1")
    commands+=("$2")
    arguments+=(-n "$1" "$2 >/dev/null")
    shift 2
  done
  json=$(mktemp)
  hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json" "${arguments[@]}" >/dev/null
  local peaks=() command
  for command in "${commands[@]}"; do peaks+=("$(peak_kib "$command")"); done
  python3 - "$json" "$work" "$input_bytes" "$baseline" "${#names[@]}" "${names[@]}" "${peaks[@]}" <<'PY'
import json, sys
path, work, input_bytes, baseline, count = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5])
names, peaks = sys.argv[6:6 + count], [int(p) for p in sys.argv[6 + count:6 + 2 * count]]
results = {r["command"]: r for r in json.load(open(path))["results"]}
base = results[baseline]["mean"]
for name, peak in zip(names, peaks):
    r = results[name]
    print(f"| {work} | {name} | {r['mean']:.3f} s | {r['stddev']:.3f} s | {input_bytes / 2**20 / r['mean']:.0f} MiB/s | "
          f"{r['mean'] / base:.2f}x | {peak / 1024:.1f} MiB | {peak * 1024 / input_bytes:.2f}x |")
PY
  rm -f "$json"
}

table_header() {
  echo "| work | program | mean time | ± | throughput | time / $1's | peak memory | peak / input |"
  echo "|---|---|---|---|---|---|---|---|"
}
