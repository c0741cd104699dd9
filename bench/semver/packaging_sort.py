"""Sorts the versions on standard input with packaging's Version (the reference for `semver sort python`)."""
import sys
from packaging.version import Version

lines = sys.stdin.read().split()
sys.stdout.write("".join(v + "\n" for v in sorted(lines, key=Version)))
