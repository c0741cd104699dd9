#!/usr/bin/env python3
"""Writes a JSON document of about SIZE megabytes (default 100) to PATH: an array
of records like those APIs return (nested objects and arrays, integers, fractions,
booleans, nulls, strings with escapes and non-ASCII text), the same every run.

    python3 bench/json_document.py PATH [SIZE_MB]
"""
import json
import random
import sys

WORDS = ["alpha", "beta", "gamma", "delta", "brambix", "tool", "zürich", "naïve", "東京", "emoji 😀",
         "quote \" inside", "back\\slash", "tab\there", "line\nbreak", "plain", "value"]


def record(rng, index):
    return {
        "id": index,
        "uuid": "%08x-%04x-%04x-%04x-%012x" % tuple(rng.getrandbits(b) for b in (32, 16, 16, 16, 48)),
        "name": " ".join(rng.choice(WORDS) for _ in range(rng.randint(1, 4))),
        "active": rng.random() < 0.5,
        "score": round(rng.uniform(-1000, 1000), rng.randint(0, 6)),
        "ratio": rng.random(),
        "count": rng.randint(0, 10 ** rng.randint(1, 12)),
        "parent": None if rng.random() < 0.3 else rng.randint(0, index + 1),
        "tags": [rng.choice(WORDS) for _ in range(rng.randint(0, 5))],
        "position": {"x": rng.uniform(-180, 180), "y": rng.uniform(-90, 90), "z": rng.randint(-100, 100)},
        "history": [{"at": 1700000000 + rng.randint(0, 10 ** 8), "event": rng.choice(WORDS),
                     "ok": rng.random() < 0.9} for _ in range(rng.randint(0, 3))],
    }


def main():
    path = sys.argv[1]
    target = int(float(sys.argv[2]) * 1_000_000) if len(sys.argv) > 2 else 100_000_000
    rng = random.Random(7)
    written = 0
    with open(path, "w", encoding="utf-8") as out:
        out.write("[")
        index = 0
        while written < target:
            text = json.dumps(record(rng, index), ensure_ascii=False, separators=(",", ":"))
            out.write(("," if index else "") + text)
            written += len(text.encode("utf-8")) + 1
            index += 1
        out.write("]\n")


if __name__ == "__main__":
    main()
