#!/usr/bin/env bash
# Runs the fuzz targets (registered in CMake: brambix_tool's FUZZ and
# core/lib/*/fuzz/*_fuzz.cpp), built with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer in build/fuzz by `scripts/build.sh fuzz`. This
# script builds them only when some are missing (or with --build), so its time
# goes to fuzzing. Each target starts from its committed seeds; a campaign
# (--seconds, --each or BRAMBIX_FUZZ_SECONDS) grows its corpus in
# build/fuzz/corpus/<name>, outside the repository, and goes on from there. A crash, a
# sanitizer report or an input that runs longer than 5 s is a finding: the
# other targets still run, the input is kept in build/fuzz/findings/<name>/, and
# the script fails at the end. A table of runs, coverage and findings closes.
#
#   bash scripts/fuzz.sh                      # every target, 3 s each
#   BRAMBIX_FUZZ_SECONDS=600 bash scripts/fuzz.sh   # 600 s spread over all
#   bash scripts/fuzz.sh --each 120           # a campaign: 120 s each
#   bash scripts/fuzz.sh --target reader_fuzz --seconds 300
#   bash scripts/fuzz.sh --target reader_fuzz --merge   # then keep new seeds
#   bash scripts/fuzz.sh --seconds 0 --merge            # keep what earlier runs found
#
# --merge minimises each target's grown corpus into its committed seed folder,
# adding only inputs that reach code (edges) the seeds do not; --seconds 0 skips
# the fuzzing, so only what earlier runs grew is merged.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/fuzz
usage="Usage: scripts/fuzz.sh [--target NAME]... [--seconds N | --each N] [--merge] [--build]"
selected=()
seconds=""
merge=0
build=0
while (($#)); do
  case "$1" in
    --target) selected+=("${2:?$usage}"); shift 2 ;;
    --seconds | --each) seconds=${2:?$usage}; shift 2 ;;
    --merge) merge=1; shift ;;
    --build) build=1; shift ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
if [ -n "$seconds" ] && ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "--seconds takes a whole number of seconds, not '$seconds'" >&2
  exit 2
fi
if [ "$seconds" = 0 ] && ((!merge)); then
  echo "--seconds 0 fuzzes nothing: it goes with --merge" >&2
  exit 2
fi

missing() {
  [ -f "$out/fuzz-targets.txt" ] || return 0
  local line
  while IFS= read -r line; do
    [ -x "$out/bin/${line%%$'\t'*}" ] || return 0
  done <"$out/fuzz-targets.txt"
  return 1
}
if ((build)) || missing; then
  bash scripts/build.sh fuzz
fi

mapfile -t targets <"$out/fuzz-targets.txt"
if ((${#selected[@]})); then
  chosen=()
  for name in "${selected[@]}"; do
    line=$(printf '%s\n' "${targets[@]}" | grep -m1 "^$name"$'\t' || true)
    if [ -z "$line" ]; then
      echo "No fuzz target named $name; the targets are:" >&2
      printf '%s\n' "${targets[@]%%$'\t'*}" >&2
      exit 2
    fi
    chosen+=("$line")
  done
  targets=("${chosen[@]}")
fi
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets."
  exit 0
fi
# The test command's short run starts from the committed seeds alone, in a fresh
# folder, so its time does not grow with what campaigns have grown here.
short=0
if [ -z "$seconds" ] && [ -z "${BRAMBIX_FUZZ_SECONDS:-}" ]; then short=1; fi
if [ -z "$seconds" ]; then
  # A few seconds each at the least, so that a target added late is fuzzed too.
  seconds=$(( ${BRAMBIX_FUZZ_SECONDS:-0} / ${#targets[@]} ))
  (( seconds >= 3 )) || seconds=3
fi

summary=()
failed=()
for line in "${targets[@]}"; do
  name=${line%%$'\t'*}
  folder=${line#*$'\t'}
  work="$out/corpus/$name"       # new inputs go here, not into the committed seeds
  if ((short)); then
    work="$out/short/$name"
    rm -rf "$work"
  fi
  findings="$out/findings/$name"
  log="$out/logs/$name.log"
  mkdir -p "$work" "$findings" "$out/logs" "$folder/corpus"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096
           -print_final_stats=1 -artifact_prefix="$findings/")
  dictionary=$folder/${name%_fuzz}.dict
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  status=0
  if ((seconds > 0)); then
    echo "== fuzzing $name for ${seconds}s"
    "$out/bin/$name" "${options[@]}" "$work" "$folder/corpus" >"$log" 2>&1 || status=$?
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # The last status line ("#N DONE cov: C ft: F ...") has the final coverage.
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=none
  if ((status != 0)); then
    result="exit $status: $(grep -m1 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" || echo 'see log')"
    tail -40 "$log"
    echo "== $name: a finding (log $log, input in $findings/)" >&2
    failed+=("$name")
  elif ((merge)); then
    # Edges only (no hit counts): an input is kept for code the seeds never reach.
    "$out/bin/$name" -merge=1 -use_counters=0 -max_len=4096 -timeout=5 -rss_limit_mb=2048 \
      "$folder/corpus" "$work" >"$out/logs/$name.merge.log" 2>&1
    echo "== merged $name: $(grep -o 'MERGE-OUTER: [0-9]* new files' "$out/logs/$name.merge.log" || echo 'see log')"
  fi
  summary+=("$name"$'\t'"${runs:-?}"$'\t'"${cov:-?}"$'\t'"${ft:-?}"$'\t'"$result")
done

echo
{
  echo $'target\truns\tcov\tft\tfindings'
  printf '%s\n' "${summary[@]}"
} | tee "$out/summary.tsv" | column -t -s $'\t'
if ((${#failed[@]})); then
  echo "Findings in: ${failed[*]}" >&2
  exit 1
fi
