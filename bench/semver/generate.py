"""Writes 100,000 generated versions for the semver benchmarks: generate.py pep440|composer FILE."""
import random
import sys

random.seed(7)


def pep440() -> str:
    text = ("1!" if random.random() < 0.02 else "") + ".".join(
        str(random.randrange(4 if i == 0 else 12)) for i in range(random.randint(1, 4))
    )
    roll = random.random()
    if roll < 0.15:
        text += random.choice(["a", "b", "rc", ".alpha", "-beta", "c"]) + str(random.randrange(5))
    if random.random() < 0.1:
        text += random.choice([".post", "-", ".rev"]) + str(random.randrange(1, 4))
    if random.random() < 0.08:
        text += ".dev" + str(random.randrange(3))
    if random.random() < 0.03:
        text += "+local." + str(random.randrange(9))
    return text


def composer() -> str:
    text = ("v" if random.random() < 0.1 else "") + ".".join(
        str(random.randrange(4 if i == 0 else 12)) for i in range(random.randint(1, 4))
    )
    roll = random.random()
    if roll < 0.2:
        text += "-" + random.choice(["alpha", "beta", "RC", "patch", "b", "a", "pl"]) + str(random.randrange(1, 4))
    elif roll < 0.25:
        text += "-dev"
    return text


make = pep440 if sys.argv[1] == "pep440" else composer
with open(sys.argv[2], "w") as out:
    out.writelines(make() + "\n" for _ in range(100_000))
