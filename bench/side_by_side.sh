#!/usr/bin/env bash
# Runs `brambix` verbs side by side with reference programs on generated data and
# prints, for each case, both times, their ratio and both peak memories.
#   bash bench/side_by_side.sh            every case in bench/cases/
#   bash bench/side_by_side.sh bytes      the cases in bench/cases/bytes.sh
# A case file defines data_<name> (writes the input to $1) and calls
#   compare <name> <input> "<brambix arguments>" "<reference command>"
source "$(dirname "$0")/lib.sh"

# Generates a case's input once and keeps it between runs.
input_for() {
  local name=$1 file="$DATA/$1.input"
  [ -s "$file" ] || "data_$name" "$file"
  echo "$file"
}

compare() {
  local name=$1 input=$2
  compare_programs "$name" "$(stat -c %s "$input")" reference brambix "$BRAMBIX $3 <$input" reference "$4 <$input"
}

cases=("$@")
((${#cases[@]})) || cases=($(ls bench/cases | sed 's/\.sh$//'))
table_header reference
for case_name in "${cases[@]}"; do
  # shellcheck source=/dev/null
  source "bench/cases/$case_name.sh"
done
