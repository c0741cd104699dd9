#!/usr/bin/env bash
# `brambix base64 encode` against coreutils `base64 -w0`, and `brambix base64 decode`
# against `base64 -d`, on one file of random bytes (1 GiB by default) and its Base64
# text: each pair timed side by side in one hyperfine run after checking that both
# give the same output, with each program's peak memory.
#   bash bench/base64.sh [SIZE_MB]
source "$(dirname "$0")/lib.sh"
size=${1:-1024}

bytes="$DATA/base64_${size}mb.bin"
text="$DATA/base64_${size}mb.b64"
[ -s "$bytes" ] || head -c "$((size * 1024 * 1024))" /dev/urandom >"$bytes"
[ -s "$text" ] || base64 -w0 "$bytes" >"$text"

encode_ours="$BRAMBIX base64 encode $bytes"
encode_ref="base64 -w0 $bytes"
decode_ours="$BRAMBIX base64 decode $text"
decode_ref="base64 -d $text"

# Both must agree before their times mean anything (brambix ends its text with a newline).
cmp <(bash -c "$encode_ours") <(bash -c "$encode_ref"; echo) >/dev/null || { echo "the encoders disagree" >&2; exit 1; }
cmp <(bash -c "$decode_ours") <(bash -c "$decode_ref") >/dev/null || { echo "the decoders disagree" >&2; exit 1; }

echo "input $size MiB of bytes, $(($(stat -c %s "$text") >> 20)) MiB of Base64 (throughput and peak over each work's input)"
table_header coreutils
compare_programs encode "$(stat -c %s "$bytes")" coreutils brambix "$encode_ours" coreutils "$encode_ref"
compare_programs decode "$(stat -c %s "$text")" coreutils brambix "$decode_ours" coreutils "$decode_ref"
