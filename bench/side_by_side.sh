#!/usr/bin/env bash
# Runs `brambix` verbs side by side with reference programs on generated data and
# prints, for each case, both mean times, the ratio and both peak memories.
#   bash bench/side_by_side.sh            every case in bench/cases/
#   bash bench/side_by_side.sh bytes      the cases in bench/cases/bytes.sh
# A case file defines data_<name> (writes the input to $1) and calls
#   compare <name> <input> "<brambix arguments>" "<reference command>"
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/native/brambix ] || bash scripts/build.sh native >/dev/null

BRAMBIX="$PWD/build/native/brambix"
DATA=build/bench-data
mkdir -p "$DATA"

# Generates a case's input once and keeps it between runs.
input_for() {
  local name=$1 file="$DATA/$1.input"
  [ -s "$file" ] || "data_$name" "$file"
  echo "$file"
}

peak_kib() { /usr/bin/time -f %M bash -c "$1" 2>&1 >/dev/null | tail -1; }

compare() {
  local name=$1 input=$2 ours="$BRAMBIX $3 <$2" reference="$4 <$2" json
  json=$(mktemp)
  hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json" \
    -n brambix "$ours" -n reference "$reference" >/dev/null
  local means
  means=$(python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print(r[0]["mean"], r[1]["mean"])' "$json")
  rm -f "$json"
  read -r mine theirs <<<"$means"
  printf '%-18s %10s  brambix %8.3f s  reference %8.3f s  ratio %5.2fx  peak %7s KiB vs %7s KiB\n' \
    "$name" "$(du -h "$input" | cut -f1)" "$mine" "$theirs" "$(python3 -c "print($theirs/$mine)")" \
    "$(peak_kib "$ours")" "$(peak_kib "$reference")"
}

cases=("$@")
((${#cases[@]})) || cases=($(ls bench/cases | sed 's/\.sh$//'))
echo "ratio = reference time / brambix time (above 1: brambix is faster)"
for case_name in "${cases[@]}"; do
  # shellcheck source=/dev/null
  source "bench/cases/$case_name.sh"
done
