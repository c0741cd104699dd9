import { describe, expect, it } from 'vitest';
import { costRating, FORM_WARNING, hashCost, hashProblem, isBcryptHash, verifyProblem } from './bcryptForm';

const BODY = 'N9qo8uLOickgx2ZMRZoMyeIjZAgcfl7p92ldGxad68LJZdL17lhWy'; // 53 characters

describe('the accepted hash form', () => {
  it.each([
    [`$2a$10$${BODY}`, true],
    [`$2b$12$${BODY}`, true],
    [`$2y$04$${BODY}`, true],
    [`$2x$10$${BODY}`, false],
    [`$2b$1$${BODY}x`, false],
    [`$2b$12$${BODY.slice(1)}`, false],
    [`$2b$12$${BODY}x`, false],
    ['', false],
  ])('%s is accepted: %s', (hash, accepted) => {
    expect(isBcryptHash(hash)).toBe(accepted);
    expect(hashCost(hash)).toBe(accepted ? Number(hash.slice(4, 6)) : null);
  });

  it('words the warning as the form asks', () => {
    expect(FORM_WARNING).toContain('$2a$, $2b$, or $2y$ and be 60 characters long');
  });
});

it.each([
  [4, 'Very Fast (less secure)', 'danger'],
  [6, 'Very Fast (less secure)', 'danger'],
  [7, 'Fast', 'warning'],
  [9, 'Fast', 'warning'],
  [10, 'Balanced (recommended)', 'success'],
  [12, 'Balanced (recommended)', 'success'],
  [13, 'Slow (high security)', 'info'],
  [14, 'Slow (high security)', 'info'],
])('rates cost %i as %s', (cost, label, tone) => {
  expect(costRating(cost)).toEqual({ label, tone });
});

describe('checks before the library runs', () => {
  it.each([
    ['', 12, 'Please enter a text to hash.'],
    ['secret', 3, 'Rounds must be between 4 and 14.'],
    ['secret', 15, 'Rounds must be between 4 and 14.'],
    ['secret', 12, null],
  ])('hashing %j at cost %i: %s', (text, cost, problem) => {
    expect(hashProblem(text, cost)).toBe(problem);
  });

  it.each([
    ['', `$2b$12$${BODY}`, 'Please enter the plain text to verify.'],
    ['secret', `$2x$12$${BODY}`, 'Invalid bcrypt hash provided.'],
    ['secret', `$2b$31$${BODY}`, 'This hash uses cost 31. The tool checks hashes up to cost 20.'],
    ['secret', `$2b$21$${BODY}`, 'This hash uses cost 21. The tool checks hashes up to cost 20.'],
    ['secret', `$2b$20$${BODY}`, null],
    // Below 4 the library answers with its own message.
    ['secret', `$2b$03$${BODY}`, null],
  ])('verifying %j against %s: %s', (text, hash, problem) => {
    expect(verifyProblem(text, hash)).toBe(problem);
  });
});
