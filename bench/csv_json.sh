#!/usr/bin/env bash
# `brambix csv to-json` against python3's csv.DictReader + json.dump(indent=2), and
# `brambix csv to-csv` against json.load + csv.DictWriter, on one generated CSV
# (100 MB by default), each pair timed side by side in one hyperfine run with both
# programs' peak memory. Both sides must give the same bytes first.
#   bash bench/csv_json.sh [SIZE_MB]
source "$(dirname "$0")/lib.sh"
size=${1:-100}

input="$DATA/csv_json_${size}mb.csv"
[ -s "$input" ] || python3 - "$input" "$size" <<'PY'
import random, sys
random.seed(7)
path, limit = sys.argv[1], int(sys.argv[2]) << 20
cities = ["Oslo", "Lima", "Quito", "Hanoi", "Accra", "Perth", "\"Big\" Apple", "Bern, CH"]
with open(path, "w", newline="") as out:
    out.write("id,name,email,city,amount,note\n")
    written, row = 0, 0
    while written < limit:
        city = random.choice(cities)
        if '"' in city or "," in city:
            city = '"' + city.replace('"', '""') + '"'
        line = f"{row},user{row},user{row}@example.com,{city},{random.randrange(10**6) / 100},{'x' * random.randrange(0, 24)}\n"
        out.write(line)
        written += len(line)
        row += 1
PY
json="$DATA/csv_json_${size}mb.json"
[ -s "$json" ] || $BRAMBIX csv to-json <"$input" >"$json" 2>/dev/null

ours_json="$BRAMBIX csv to-json <$input"
python_json="python3 -c 'import csv, json, sys; json.dump(list(csv.DictReader(sys.stdin)), sys.stdout, indent=2); print()' <$input"
ours_csv="$BRAMBIX csv to-csv <$json"
python_csv="python3 -c '
import csv, json, sys
rows = json.load(sys.stdin)
fields = list(dict.fromkeys(key for row in rows for key in row))
writer = csv.DictWriter(sys.stdout, fieldnames=fields, lineterminator=\"\\n\")
writer.writeheader()
writer.writerows(rows)' <$json"

cmp <(bash -c "$ours_json" 2>/dev/null) <(bash -c "$python_json") >/dev/null || { echo "to-json: brambix and python3 disagree" >&2; exit 1; }
cmp <(bash -c "$ours_csv" 2>/dev/null) <(bash -c "$python_csv") >/dev/null || { echo "to-csv: brambix and python3 disagree" >&2; exit 1; }

echo "input $(($(stat -c %s "$input") >> 20)) MiB CSV, $(($(stat -c %s "$json") >> 20)) MiB JSON"
table_header python3
compare_programs to-json "$(stat -c %s "$input")" python3 brambix "$ours_json 2>/dev/null" python3 "$python_json"
compare_programs to-csv "$(stat -c %s "$json")" python3 brambix "$ours_csv 2>/dev/null" python3 "$python_csv"
