#!/usr/bin/env bash
# `brambix compression decompress --binary` against `gzip -dc` on a GZIP archive of a
# log-like text that inflates to exactly the 50 MB limit, side by side in one hyperfine
# run after checking that both give the same bytes, with each program's peak memory.
#   bash bench/compression.sh
source "$(dirname "$0")/lib.sh"
limit=52428800

plain="$DATA/compression_50mb.txt"
archive="$DATA/compression_50mb.txt.gz"
if [ ! -s "$plain" ]; then
  python3 - "$plain" "$limit" <<'PY'
import random, sys
path, size = sys.argv[1], int(sys.argv[2])
random.seed(7)
levels = ["INFO", "WARN", "DEBUG", "ERROR"]
out, total = [], 0
while total < size:
    line = (f'2024-01-{random.randint(1, 28):02d}T{random.randint(0, 23):02d}:{random.randint(0, 59):02d}:00Z '
            f'{random.choice(levels)} request id={random.getrandbits(48):012x} path=/api/v1/items/{random.randint(1, 99999)} '
            f'took={random.randint(1, 2000)}ms\n')
    out.append(line)
    total += len(line)
open(path, "w").write("".join(out)[:size])
PY
fi
[ -s "$archive" ] || gzip -c -n "$plain" >"$archive"

ours="$BRAMBIX compression decompress --binary $archive"
reference="gzip -dc $archive"
cmp <(bash -c "$ours" 2>/dev/null) <(bash -c "$reference") >/dev/null || { echo "the decompressors disagree" >&2; exit 1; }

echo "archive $(($(stat -c %s "$archive") >> 10)) KiB inflating to $((limit >> 20)) MiB (throughput over the output)"
table_header gzip
compare_programs "decompress" "$limit" gzip brambix "$ours 2>/dev/null" gzip "$reference"
