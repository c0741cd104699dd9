# Writes bigint.json: random operands up to 4096 bits and the results Python's
# own integers give for each BigInt operation (core/lib/bigint). Every expected
# value is computed here, never written by hand. Re-run with: python3 bigint.generate.py
import json
import os
import random

rng = random.Random(20261213)
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def text(value, base=16):
    if value == 0:
        return "0"
    sign, value, out = ("-" if value < 0 else ""), abs(value), []
    while value:
        value, digit = divmod(value, base)
        out.append(DIGITS[digit])
    return sign + "".join(reversed(out))


def operand(max_bits=4096):
    # Sizes spread from a few bits to the limit, with limb edges (runs of ones,
    # powers of two) that carries and borrows trip over.
    bits = rng.choice([rng.randint(1, 64), rng.randint(1, 600), rng.randint(1, max_bits), 32 * rng.randint(1, max_bits // 32)])
    shape = rng.random()
    if shape < 0.15:
        value = (1 << bits) - 1
    elif shape < 0.25:
        value = 1 << (bits - 1)
    else:
        value = rng.getrandbits(bits) | (1 << (bits - 1))
    return -value if rng.random() < 0.5 else value


def truncating(a, b):
    q = abs(a) // abs(b)
    q = -q if (a < 0) != (b < 0) else q
    return q, a - q * b


cases = {name: [] for name in ["add", "sub", "mul", "divmod", "and", "or", "xor", "not", "shl", "shr", "pow", "digits"]}
for _ in range(40):
    a, b = operand(), operand()
    cases["add"].append([text(a), text(b), text(a + b)])
    cases["sub"].append([text(a), text(b), text(a - b)])
    cases["mul"].append([text(operand(2048)), text(operand(2048))])
    cases["mul"][-1].append(text(int(cases["mul"][-1][0], 16) * int(cases["mul"][-1][1], 16)))
    # Divisors both short and close to the dividend's size, where the quotient
    # estimate needs its corrections.
    d = operand(rng.choice([64, 4096])) or 1
    q, r = truncating(a, d)
    cases["divmod"].append([text(a), text(d), text(q), text(r)])
    cases["and"].append([text(a), text(b), text(a & b)])
    cases["or"].append([text(a), text(b), text(a | b)])
    cases["xor"].append([text(a), text(b), text(a ^ b)])
    cases["not"].append([text(a), text(~a)])
    n = rng.randint(0, 200)
    cases["shl"].append([text(a), n, text(a << n)])
    cases["shr"].append([text(a), n * 20, text(a >> (n * 20))])
    base = operand(64)
    e = rng.randint(0, 4096 // max(1, abs(base).bit_length()))
    cases["pow"].append([text(base), e, text(base ** e)])
    radix = rng.randint(2, 36)
    cases["digits"].append([text(a), radix, text(a, radix)])

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "bigint.json"), "w") as out:
    json.dump(cases, out)
    out.write("\n")
