"""Writes the versions on standard input that SpecifierSet(argv[1]) contains (reference for `semver check python`)."""
import sys
from packaging.specifiers import SpecifierSet
from packaging.version import Version

spec = SpecifierSet(sys.argv[1])
lines = sys.stdin.read().split()
sys.stdout.write("".join(v + "\n" for v in lines if spec.contains(Version(v))))
