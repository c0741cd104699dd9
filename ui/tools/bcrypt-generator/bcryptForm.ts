// The Bcrypt Generator's form rules: the accepted hash form, the cost it names,
// the rating of a cost and the messages of each check. The hashing itself is the
// library's, in bcryptWorker.ts.

export const MIN_COST = 4;
export const MAX_COST = 14;
/** The highest cost verified: each step doubles the work, and cost 20 already takes about a minute. */
export const MAX_VERIFY_COST = 20;

const HASH_FORM = /^\$2[aby]\$\d{2}\$.{53}$/s;

export const FORM_WARNING =
  "This doesn't look like a valid bcrypt hash. It should start with $2a$, $2b$, or $2y$ and be 60 characters long.";

/** "$2a$", "$2b$" or "$2y$", two digits, "$" and 53 more characters. */
export function isBcryptHash(hash: string): boolean {
  return HASH_FORM.test(hash);
}

/** The cost written in an accepted hash, or null. */
export function hashCost(hash: string): number | null {
  return isBcryptHash(hash) ? Number(hash.slice(4, 6)) : null;
}

export type Tone = 'danger' | 'warning' | 'success' | 'info';

export function costRating(cost: number): { label: string; tone: Tone } {
  if (cost <= 6) return { label: 'Very Fast (less secure)', tone: 'danger' };
  if (cost <= 9) return { label: 'Fast', tone: 'warning' };
  if (cost <= 12) return { label: 'Balanced (recommended)', tone: 'success' };
  return { label: 'Slow (high security)', tone: 'info' };
}

/** Why hashing cannot start, or null. */
export function hashProblem(text: string, cost: number): string | null {
  if (text === '') return 'Please enter a text to hash.';
  if (!Number.isInteger(cost) || cost < MIN_COST || cost > MAX_COST) return 'Rounds must be between 4 and 14.';
  return null;
}

/**
 * Why verifying cannot start, or null. Costs below 4 go to the library, which
 * refuses them with its own message; costs above 20 would run for hours.
 */
export function verifyProblem(text: string, hash: string): string | null {
  if (text === '') return 'Please enter the plain text to verify.';
  const cost = hashCost(hash);
  if (cost === null) return 'Invalid bcrypt hash provided.';
  if (cost > MAX_VERIFY_COST) return `This hash uses cost ${cost}. The tool checks hashes up to cost ${MAX_VERIFY_COST}.`;
  return null;
}
