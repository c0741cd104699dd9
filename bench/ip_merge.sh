#!/usr/bin/env bash
# `brambix ip merge` against Python's ipaddress.collapse_addresses on one list of
# random IPv4 and IPv6 blocks (1,000,000 by default): both must give the same
# blocks first, then they are timed side by side in one hyperfine run, with each
# one's peak memory against the size of the list.
#   bash bench/ip_merge.sh [COUNT]
source "$(dirname "$0")/lib.sh"
count=${1:-1000000}
export BENCH_RUNS=${BENCH_RUNS:-3}

list="$DATA/ip_blocks_${count}.txt"
[ -s "$list" ] || python3 bench/ip_blocks.py "$count" "$list"

ours="$BRAMBIX ip merge $list"
reference="python3 bench/ip_collapse.py $list"
cmp <(bash -c "$ours") <(bash -c "$reference") >/dev/null || { echo "the merges disagree" >&2; exit 1; }

echo "input $count blocks, $(($(stat -c %s "$list") >> 20)) MiB; $(bash -c "$ours" | wc -l) blocks after merging"
table_header python
compare_programs merge "$(stat -c %s "$list")" python brambix "$ours" python "$reference"
