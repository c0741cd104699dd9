"""Writes COUNT random IPv4 and IPv6 blocks, one a line, half of each version,
with the host bits cleared, dense enough that many overlap or touch: a seeded
generator, so every run measures the same list.

    python3 bench/ip_blocks.py COUNT PATH
"""
import ipaddress
import random
import sys

count, path = int(sys.argv[1]), sys.argv[2]
rng = random.Random(20)
with open(path, "w") as out:
    for i in range(count):
        if i % 2 == 0:
            prefix = rng.randint(16, 32)
            value = rng.getrandbits(32) & ~((1 << (32 - prefix)) - 1)
            out.write(f"{ipaddress.IPv4Address(value)}/{prefix}\n")
        else:
            # Inside 2001:db8::/32, so that blocks meet.
            prefix = rng.randint(40, 128)
            value = (0x20010DB8 << 96) | rng.getrandbits(96)
            value &= ~((1 << (128 - prefix)) - 1) & ((1 << 128) - 1)
            out.write(f"{ipaddress.IPv6Address(value)}/{prefix}\n")
