#!/usr/bin/env bash
# `brambix mail parts` against Python's email package (bench/mail_parts_email.py)
# on a generated message of text, HTML and twenty Base64 attachments (100 MB by
# default): both read the tree and decode every part, after a check that they
# find the same parts with the same decoded sizes. Times side by side (hyperfine)
# with each program's peak memory.
#   bash bench/mail_parts.sh [SIZE_MB]
source "$(dirname "$0")/lib.sh"
size=${1:-100}

message="$DATA/mail_${size}mb.eml"
[ -s "$message" ] || python3 bench/mail_message.py "$message" "$size"

ours="$BRAMBIX mail parts $message"
ref="python3 bench/mail_parts_email.py $message"

# The same parts, types and decoded sizes on both sides before the times mean anything.
cmp <(bash -c "$ours" | python3 -c 'import json,sys
for p in json.load(sys.stdin)["parts"]: print(p["type"], p["size"])') <(bash -c "$ref") >/dev/null ||
  { echo "the readers disagree" >&2; exit 1; }

echo "input $(($(stat -c %s "$message") >> 20)) MiB .eml, $(bash -c "$ref" | wc -l) parts"
table_header python-email
compare_programs "read + decode" "$(stat -c %s "$message")" python-email brambix "$ours" python-email "$ref"
