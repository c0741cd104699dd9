#!/usr/bin/env bash
# The command line's start: `brambix bytes 1536` against coreutils' `numfmt --to=iec
# 1536`, each run 100 times in one hyperfine run with no shell in between, so the
# figures are process creation, dynamic linking and the verb's own (tiny) work.
# Also prints the relocations the loader resolves for each at start (LD_DEBUG=statistics)
# and the instructions each run executes, loader included (valgrind's callgrind, when
# installed): steadier than times on a shared machine. BRAMBIX_BEFORE=<path> adds
# another build of brambix to every figure, side by side.
#   bash bench/start.sh [RUNS]
source "$(dirname "$0")/lib.sh"
runs=${1:-100}

relocations() { LD_DEBUG=statistics "$@" 2>&1 >/dev/null | sed -n 's/^[0-9 :\t]*number of relocations: //p'; }
before=${BRAMBIX_BEFORE:-}
echo "relocations at start: brambix $(relocations "$BRAMBIX" bytes 1536), numfmt $(relocations numfmt --to=iec 1536)${before:+, before $(relocations "$before" bytes 1536)}"
echo "shared libraries: brambix $(ldd "$BRAMBIX" | wc -l), numfmt $(ldd "$(command -v numfmt)" | wc -l)"

instructions() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }
if command -v valgrind >/dev/null; then
  echo "instructions a run: brambix $(instructions "$BRAMBIX" bytes 1536), numfmt $(instructions numfmt --to=iec 1536)${before:+, before $(instructions "$before" bytes 1536)}"
fi

json=$(mktemp)
hyperfine -N --warmup 10 --runs "$runs" --style none --export-json "$json" \
  -n numfmt "numfmt --to=iec 1536" -n brambix "$BRAMBIX bytes 1536" ${before:+-n before "$before bytes 1536"} >/dev/null 2>&1
python3 - "$json" <<'PY'
import json, statistics, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
base = statistics.median(results["numfmt"]["times"])
print("| program | median | mean | min | median / numfmt's |")
print("|---|---|---|---|---|")
for name in [name for name in ("numfmt", "brambix", "before") if name in results]:
    times = results[name]["times"]
    median = statistics.median(times)
    print(f"| {name} | {median * 1e3:.2f} ms | {statistics.mean(times) * 1e3:.2f} ms | {min(times) * 1e3:.2f} ms | {median / base:.2f}x |")
PY
rm -f "$json"
