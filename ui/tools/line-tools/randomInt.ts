// Uniform random integers from the platform's cryptographic generator: 32-bit
// draws, rejecting those at or above the largest multiple of the range, so that
// no value is favoured.

const BATCH = 16384; // getRandomValues fills at most 65,536 bytes at a time

export type RandomInt = (below: number) => number;

export function cryptoRandomInt(fill: (array: Uint32Array) => void = (array) => crypto.getRandomValues(array)): RandomInt {
  const pool = new Uint32Array(BATCH);
  let next = BATCH;
  const draw = () => {
    if (next === BATCH) {
      fill(pool);
      next = 0;
    }
    return pool[next++];
  };
  return (below) => {
    const limit = 2 ** 32 - (2 ** 32 % below);
    for (;;) {
      const value = draw();
      if (value < limit) return value % below;
    }
  };
}

/** Fisher–Yates from the last index down, in place. */
export function shuffle<T>(items: T[], randomInt: RandomInt): T[] {
  for (let i = items.length - 1; i > 0; i--) {
    const j = randomInt(i + 1);
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items;
}
