#!/usr/bin/env bash
# Text Compare and JSON Diff on the command line beside reference programs, in one
# run each: `brambix diff` against `diff -u` on two 200,000-line files with 800
# scattered edited lines (both must change the same lines first), and `brambix
# json-diff` against jq's whole-document equality on two documents of about 100 MB
# with 1 % of the values changed (both must find that they differ first).
#   bash bench/diff.sh [LINES] [JSON_MB]    (after bash scripts/build.sh native)
source "$(dirname "$0")/lib.sh"
lines=${1:-200000}
megabytes=${2:-100}

original="$DATA/diff_${lines}_a.txt"
modified="$DATA/diff_${lines}_b.txt"
[ -s "$modified" ] || python3 - "$lines" "$original" "$modified" <<'PY'
import random, sys
lines, original, modified = int(sys.argv[1]), sys.argv[2], sys.argv[3]
random.seed(7)
a = [f"line {i}: {random.getrandbits(64):016x} value={random.randrange(10**6)}" for i in range(lines)]
b = list(a)
for i in random.sample(range(lines), 800):
    b[i] = b[i] + " edited"
open(original, "w").write("\n".join(a) + "\n")
open(modified, "w").write("\n".join(b) + "\n")
PY

# The same lines removed and added, whatever the headers say.
changed() { grep -E '^[-+]' | grep -vE '^(---|\+\+\+) ' | sort | md5sum; }
ours=$("$BRAMBIX" diff "$original" "$modified" | changed)
theirs=$(diff -u "$original" "$modified" | changed || true)
[ "$ours" == "$theirs" ] || { echo "brambix diff and diff -u change different lines" >&2; exit 1; }

table_header "diff -u"
compare_programs "diff, $lines lines, 800 edited" "$(($(stat -c %s "$original") + $(stat -c %s "$modified")))" "diff -u" \
  brambix "$BRAMBIX diff $original $modified" \
  "diff -u" "diff -u $original $modified; true"

json_a="$DATA/json_diff_${megabytes}_a.json"
json_b="$DATA/json_diff_${megabytes}_b.json"
[ -s "$json_b" ] || python3 - "$megabytes" "$json_a" "$json_b" <<'PY'
import json, random, sys
megabytes, path_a, path_b = int(sys.argv[1]), sys.argv[2], sys.argv[3]
random.seed(11)
records = []
size = 0
while size < megabytes * 2**20:
    r = {"id": len(records), "name": f"user{random.getrandbits(40):x}", "score": random.random() * 1000,
         "active": random.random() < 0.5, "tags": [random.choice("abcdefgh") * 3 for _ in range(3)],
         "address": {"city": f"city{random.randrange(5000)}", "zip": f"{random.randrange(10**5):05d}"}}
    size += len(json.dumps(r)) + 2
    records.append(r)
json.dump({"records": records}, open(path_a, "w"))
for r in records:  # about 1 % of the values: one value in each of 8 records of 100 (each has 10 scalars)
    if random.random() < 0.08:
        r["score"] = r["score"] + 1
json.dump({"records": records}, open(path_b, "w"))
PY

[ "$(jq -n --slurpfile a "$json_a" --slurpfile b "$json_b" '$a == $b')" == false ] || { echo "jq finds no difference" >&2; exit 1; }
[ -n "$("$BRAMBIX" json-diff "$json_a" "$json_b" | head -1)" ] || { echo "brambix json-diff finds no difference" >&2; exit 1; }
compare_programs "json-diff, 2 x $megabytes MB, 1 % changed" "$(($(stat -c %s "$json_a") + $(stat -c %s "$json_b")))" jq \
  brambix "$BRAMBIX json-diff $json_a $json_b" \
  jq "jq -n --slurpfile a $json_a --slurpfile b $json_b '\$a == \$b'"
