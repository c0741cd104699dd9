#!/usr/bin/env bash
# The real `brambix` program against what a hostile or careless caller gives it:
# every case must end with its message and status, never an abort or a silent 0.
#   bash cli/tests/hostile_command_lines.sh build/native/brambix
set -uo pipefail
brambix=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS STDERR-PATTERN COMMAND...: runs COMMAND (a shell text) in $work.
expect() {
  local name=$1 status=$2 pattern=$3 command=$4
  local err actual
  err=$(cd "$work" && bash -c "$command" 2>&1 >/dev/null)
  actual=$?
  if [ "$actual" != "$status" ] || ! grep -Eq -- "$pattern" <<<"$err"; then
    echo "FAILED: $name: status $actual (want $status), standard error: ${err:0:300}" >&2
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

export B=$brambix
printf '{"a": [1, 2]}' >"$work/doc.json"
head -c 50000000 /dev/zero | tr '\0' '[' >"$work/deep.json"
# Thirty million numbers: far more than fits under the limit set below.
head -c 60000000 /dev/zero | tr '\0' ',' | sed 's/,/1,/g' | head -c 60000000 >"$work/many.txt"
{ printf '['; cat "$work/many.txt"; printf '1]'; } >"$work/many.json"

expect "a directory as FILE" 1 "^Cannot read \.: Is a directory$" '"$B" json format .'
expect "a directory as standard input" 1 "^Cannot read standard input: Is a directory$" '"$B" json format < .'
expect "a file that cannot be read" 1 "^Cannot read /proc/self/mem: Input/output error$" '"$B" json format /proc/self/mem'
expect "a missing file for hash" 1 "^Cannot read nope: No such file or directory$" '"$B" hash sha256 nope'
for verb in "json format doc.json" "json xml doc.json" "hash sha256 doc.json" "base64 encode doc.json" "bytes 1536"; do
  expect "a full disk: $verb" 1 "^Failed to write the output\.$" "\"\$B\" $verb > /dev/full"
  expect "a closed standard output: $verb" 1 "^Failed to write the output\.$" "\"\$B\" $verb >&-"
done
expect "50 MB of [ under a 1 GB memory limit" 1 \
  "^Line 1, column 1000001: The value nests deeper than 1,000,000 levels\.$" \
  'ulimit -v 1000000; "$B" json stats deep.json'
# Sorting needs the whole document in memory (format and minify of strict JSON
# are written straight from the text and would fit).
expect "a document larger than the memory allowed" 1 "^There is not enough memory for this input\.$" \
  'ulimit -v 300000; "$B" json sort many.json'
expect "bytes that are not UTF-8" 0 "^Repaired: replaced 2 bytes that are not UTF-8\.$" \
  "printf '[\"a\\xff\\xfe\"]' | \"\$B\" json minify"
expect "UTF-16 with a byte-order mark" 0 "^Repaired: read the text as UTF-16\.$" \
  "printf '\\xff\\xfe[\\x001\\x00]\\x00' | \"\$B\" json minify | grep -qx '\\[1\\]'"

if ((failures)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
