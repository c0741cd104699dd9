# Size texts for two million byte counts, against coreutils numfmt.
data_bytes() {
  python3 -c '
import random, sys
random.seed(1)
with open(sys.argv[1], "w") as out:
    out.writelines(f"{random.randrange(1 << random.randrange(1, 40))}\n" for _ in range(2_000_000))
' "$1"
}

compare bytes "$(input_for bytes)" "bytes" "numfmt --to=iec --format=%.2f"
