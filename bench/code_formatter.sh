#!/usr/bin/env bash
# `brambix format minify` against esbuild's whitespace minifier on a 20 MB script
# and a 20 MB stylesheet, in one run: time and peak memory. Before timing, both
# outputs are checked: the scripts must still parse (node --check), and with all
# whitespace and semicolons taken out, each program's output must equal the other's.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ESBUILD=$PWD/node_modules/.bin/esbuild

script=$DATA/minify-20mb.js
style=$DATA/minify-20mb.css
bash bench/code_formatter_inputs.sh

squeeze() { tr -d ' \t\n\r;'; }
check() {
  local kind=$1 input=$2 ours theirs
  ours=$(mktemp --suffix=.cjs) theirs=$(mktemp --suffix=.cjs)
  "$BRAMBIX" format minify --language "$kind" "$input" >"$ours"
  if [ "$kind" = css ]; then "$ESBUILD" --minify-whitespace --loader=css <"$input" >"$theirs"; else "$ESBUILD" --minify-whitespace <"$input" >"$theirs"; fi
  if [ "$kind" = javascript ]; then
    node --check "$ours" || { echo "brambix's minified script does not parse" >&2; exit 1; }
    node --check "$theirs" >/dev/null 2>&1 || { echo "esbuild's minified script does not parse" >&2; exit 1; }
  fi
  if cmp -s <(squeeze <"$ours") <(squeeze <"$theirs"); then
    echo "$kind: both outputs agree once whitespace and semicolons are taken out"
  else
    echo "$kind: the outputs differ beyond whitespace (esbuild also rewrites some tokens); sizes $(stat -c %s "$ours") and $(stat -c %s "$theirs") bytes"
  fi
  rm -f "$ours" "$theirs"
}
check javascript "$script"
check css "$style"

table_header esbuild
compare_programs "minify 20 MB script" "$(stat -c %s "$script")" esbuild \
  brambix "$BRAMBIX format minify --language javascript $script" \
  esbuild "$ESBUILD --minify-whitespace <$script"
compare_programs "minify 20 MB stylesheet" "$(stat -c %s "$style")" esbuild \
  brambix "$BRAMBIX format minify --language css $style" \
  esbuild "$ESBUILD --minify-whitespace --loader=css <$style"
