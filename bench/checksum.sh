#!/usr/bin/env bash
# `brambix checksum crc` (CRC-32/ISO-HDLC) against python3's zlib.crc32 over the
# same file read in 1 MiB pieces, on one generated file (1 GiB by default), timed
# side by side in one hyperfine run after checking that both print the same CRC,
# with each program's peak memory. coreutils' cksum (a different CRC-32) runs
# beside them for scale. Then CRC-32C and the 16- and 8-bit presets the same way.
#   bash bench/checksum.sh [SIZE_MIB]
source "$(dirname "$0")/lib.sh"
size=${1:-1024}

input="$DATA/checksum_${size}mib.bin"
[ -s "$input" ] || head -c "$((size * 1024 * 1024))" /dev/urandom >"$input"

ours="$BRAMBIX checksum crc $input"
reference="python3 bench/crc_zlib.py $input"
[ "$($ours)" = "$($reference)" ] || { echo "brambix and zlib.crc32 disagree" >&2; exit 1; }

echo "input $size MiB"
table_header zlib
compare_programs crc32 "$(stat -c %s "$input")" zlib brambix "$ours" zlib "$reference" cksum "cksum $input" \
  "brambix CRC-32C" "$BRAMBIX checksum crc --preset CRC-32C $input" \
  "brambix CRC-16/ARC" "$BRAMBIX checksum crc --preset CRC-16/ARC $input" \
  "brambix CRC-16/CCITT-FALSE" "$BRAMBIX checksum crc --preset CRC-16/CCITT-FALSE $input" \
  "brambix CRC-8/SMBUS" "$BRAMBIX checksum crc --preset CRC-8/SMBUS $input"
