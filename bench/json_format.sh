#!/usr/bin/env bash
# `brambix json format` against `jq .` and Node's JSON.stringify(JSON.parse(text), null, 2)
# on one generated document (100 MB by default), timed side by side in one hyperfine
# run, with each program's peak memory (maximum resident set size), and `brambix json
# minify` of the same document for reference.
#   bash bench/json_format.sh [SIZE_MB]
source "$(dirname "$0")/lib.sh"
size=${1:-100}
command -v jq >/dev/null || { echo "jq is needed (scripts/setup.sh installs it)" >&2; exit 1; }

input="$DATA/json_format_${size}mb.json"
[ -s "$input" ] || python3 bench/json_document.py "$input" "$size"

ours="$BRAMBIX json format <$input"
jq_cmd="jq . <$input"
node_cmd="node -e 'process.stdout.write(JSON.stringify(JSON.parse(require(\"fs\").readFileSync(0, \"utf8\")), null, 2) + \"\\n\")' <$input"

# The three must agree before their times mean anything (jq writes 1.0 as 1.0, so
# only its line count is compared).
cmp <(bash -c "$ours") <(bash -c "$node_cmd") >/dev/null || { echo "brambix and Node disagree" >&2; exit 1; }
[ "$(bash -c "$ours" | wc -l)" = "$(bash -c "$jq_cmd" | wc -l)" ] || { echo "brambix and jq disagree" >&2; exit 1; }

echo "input $(($(stat -c %s "$input") >> 20)) MiB"
table_header brambix
compare_programs format "$(stat -c %s "$input")" brambix brambix "$ours" jq "$jq_cmd" node "$node_cmd" \
  "brambix minify" "$BRAMBIX json minify <$input"
