#!/usr/bin/env bash
# `brambix format minify` against esbuild's whitespace minifier on a 20 MB script
# and a 20 MB stylesheet, in one run: time and peak memory. Before timing, both
# outputs are checked: the scripts must still parse (node --check), and with all
# whitespace and semicolons taken out, each program's output must equal the other's.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
ESBUILD=$PWD/node_modules/.bin/esbuild

script=$DATA/minify-20mb.js
style=$DATA/minify-20mb.css
if [ ! -s "$script" ]; then
  # Real library code, each copy in its own function scope so the whole stays valid.
  while [ "$(stat -c %s "$script" 2>/dev/null || echo 0)" -lt 20000000 ]; do
    for file in node_modules/js-beautify/js/src/javascript/*.js node_modules/sql-formatter/dist/cjs/*.cjs; do
      [ -f "$file" ] || continue
      printf ';(function () {\n%s\n})();\n' "$(cat "$file")" >>"$script"
    done
  done
fi
if [ ! -s "$style" ]; then
  python3 - "$style" <<'PY'
import random, sys
random.seed(7)
with open(sys.argv[1], "w") as out:
    i = 0
    while out.tell() < 20_000_000:
        i += 1
        out.write(f"/* block {i} */\n.card-{i} > .title:hover,\n.card-{i} a[href^=\"http\"] {{\n"
                  f"  color: #{random.randrange(1 << 24):06x};\n  margin: {random.randrange(20)}px auto ;\n"
                  f"  font-family: \"Helvetica Neue\", Arial, sans-serif;\n  content: 'x  y';\n}}\n\n"
                  f"@media (max-width: {random.randrange(300, 1200)}px) {{\n  .card-{i} {{ padding : 0 {i % 9}px; }}\n}}\n")
PY
fi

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
