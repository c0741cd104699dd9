#!/usr/bin/env bash
# `brambix hash sha256` against coreutils' sha256sum on one generated file (1 GiB by
# default), timed side by side in one hyperfine run after checking that both print
# the same digest, with each program's peak memory (maximum resident set size).
# The file is read from the page cache after the warm-up, so this measures hashing
# and reading, not the disk. Also times `brambix hash all` (eight digests in one pass)
# for reference; then `brambix hash sha3-256` and `keccak256` against
# `openssl dgst -sha3-256` the same way.
#   bash bench/hash.sh [SIZE_MIB]
source "$(dirname "$0")/lib.sh"
size=${1:-1024}

input="$DATA/hash_${size}mib.bin"
[ -s "$input" ] || head -c "$((size * 1024 * 1024))" /dev/urandom >"$input"

ours="$BRAMBIX hash sha256 $input"
reference="sha256sum $input"
all="$BRAMBIX hash all $input"

[ "$($ours)" = "$($reference)" ] || { echo "brambix and sha256sum disagree" >&2; exit 1; }
sha3="$BRAMBIX hash sha3-256 $input"
openssl_sha3="openssl dgst -sha3-256 -r $input"
[ "$($sha3 | cut -d' ' -f1)" = "$($openssl_sha3 | cut -d' ' -f1)" ] || { echo "brambix and openssl disagree" >&2; exit 1; }

echo "input $size MiB"
table_header sha256sum
compare_programs sha256 "$(stat -c %s "$input")" sha256sum brambix "$ours" sha256sum "$reference" "brambix all" "$all"
table_header openssl
compare_programs sha3-256 "$(stat -c %s "$input")" openssl brambix "$sha3" openssl "$openssl_sha3" \
  "brambix keccak256" "$BRAMBIX hash keccak256 $input"
