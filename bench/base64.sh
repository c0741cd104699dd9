#!/usr/bin/env bash
# `brambix base64 encode` against coreutils `base64 -w0`, and `brambix base64 decode`
# against `base64 -d`, on one file of random bytes (1 GiB by default) and its Base64
# text: each pair timed side by side in one hyperfine run after checking that both
# give the same output, with each program's peak memory (maximum resident set size).
#   bash bench/base64.sh [SIZE_MB]
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1024}
BRAMBIX=${BRAMBIX:-$PWD/build/native/brambix}  # another build's command can be measured instead
[ -x "$BRAMBIX" ] || bash scripts/build.sh native >/dev/null

DATA=build/bench-data
bytes="$DATA/base64_${size}mb.bin"
text="$DATA/base64_${size}mb.b64"
mkdir -p "$DATA"
[ -s "$bytes" ] || head -c "$((size * 1024 * 1024))" /dev/urandom >"$bytes"
[ -s "$text" ] || base64 -w0 "$bytes" >"$text"

encode_ours="$BRAMBIX base64 encode $bytes"
encode_ref="base64 -w0 $bytes"
decode_ours="$BRAMBIX base64 decode $text"
decode_ref="base64 -d $text"

# Both must agree before their times mean anything (brambix ends its text with a newline).
cmp <(bash -c "$encode_ours") <(bash -c "$encode_ref"; echo) >/dev/null || { echo "the encoders disagree" >&2; exit 1; }
cmp <(bash -c "$decode_ours") <(bash -c "$decode_ref") >/dev/null || { echo "the decoders disagree" >&2; exit 1; }

json=$(mktemp)
trap 'rm -f "$json" "$json".*' EXIT
hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json.encode" \
  -n brambix "$encode_ours >/dev/null" -n coreutils "$encode_ref >/dev/null" >/dev/null
hyperfine --warmup 1 --runs "${BENCH_RUNS:-5}" --style none --export-json "$json.decode" \
  -n brambix "$decode_ours >/dev/null" -n coreutils "$decode_ref >/dev/null" >/dev/null

peak_kib() { /usr/bin/time -v bash -c "$1 >/dev/null" 2>&1 | awk -F': ' '/Maximum resident/ {print $2}'; }

python3 - "$json" "$(stat -c %s "$bytes")" "$(stat -c %s "$text")" \
  "$(peak_kib "$encode_ours")" "$(peak_kib "$encode_ref")" "$(peak_kib "$decode_ours")" "$(peak_kib "$decode_ref")" <<'PY'
import json, sys
base, byte_size, text_size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
peaks = list(map(int, sys.argv[4:8]))
print(f"input {byte_size / 2**20:.0f} MiB of bytes, {text_size / 2**20:.0f} MiB of Base64")
print("| work | program | mean time | ± | throughput | brambix faster by | peak memory |")
print("|---|---|---|---|---|---|---|")
for work, size, (ours_peak, ref_peak) in (("encode", byte_size, peaks[0:2]), ("decode", text_size, peaks[2:4])):
    results = {r["command"]: r for r in json.load(open(f"{base}.{work}"))["results"]}
    ours = results["brambix"]["mean"]
    for name, peak in (("brambix", ours_peak), ("coreutils", ref_peak)):
        r = results[name]
        print(f"| {work} | {name} | {r['mean']:.3f} s | {r['stddev']:.3f} s | {size / 2**20 / r['mean']:.0f} MiB/s | "
              f"{r['mean'] / ours:.2f}x | {peak / 1024:.1f} MiB |")
PY
