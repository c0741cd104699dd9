#!/usr/bin/env bash
# The Code Formatter benchmarks' inputs, made once in build/bench-data: a 20 MB script
# and a 20 MB stylesheet.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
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

