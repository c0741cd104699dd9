# The semver verbs on 100,000 generated versions, against Python's packaging
# (Version, SpecifierSet) and Composer's semver library (Semver::satisfies).
# Each pair is first checked to give the same versions in the same order.
data_pep440() { python3 bench/semver/generate.py pep440 "$1"; }
data_composer() { python3 bench/semver/generate.py composer "$1"; }

semver_same() { # semver_same NAME "<brambix command>" "<reference command>": stops the run on a difference
  if ! diff -q <(eval "$2") <(eval "$3") >/dev/null; then
    echo "semver $1: brambix and the reference disagree" >&2
    exit 1
  fi
}

pep440=$(input_for pep440)
composer=$(input_for composer)
py_range='>=1.2, <2, !=1.5.0'
composer_range='^1.2 || ~2.0@beta'
matches="awk -F'\t' '\$2 ~ /^Matches/ && NF >= 2 { print \$1 }'"
semver_same sort "$BRAMBIX semver sort python <$pep440" "/usr/bin/python3 bench/semver/packaging_sort.py <$pep440"
semver_same check-python "$BRAMBIX semver check python '$py_range' <$pep440 | $matches" \
  "/usr/bin/python3 bench/semver/packaging_check.py '$py_range' <$pep440"
semver_same check-composer "$BRAMBIX semver check composer '$composer_range' <$composer | $matches" \
  "php bench/semver/composer_check.php '$composer_range' <$composer"

compare pep440 "$pep440" "semver sort python" "/usr/bin/python3 bench/semver/packaging_sort.py"
compare pep440 "$pep440" "semver check python '$py_range'" "/usr/bin/python3 bench/semver/packaging_check.py '$py_range'"
compare composer "$composer" "semver check composer '$composer_range'" "php bench/semver/composer_check.php '$composer_range'"
