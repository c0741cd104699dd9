import { describe, expect, it } from 'vitest';
import { TRANSFORM, type Transform } from './transformTask';

const planned = (transform: Transform) => TRANSFORM.plan!(transform, new AbortController().signal);
const lines = (count: number) => 'line\n'.repeat(count);

describe('Transform mode task', () => {
  it.each([
    ['a small plain transformation', { text: lines(10), operation: 'wrap', first: '<', second: '>' }, false],
    ['a large one', { text: lines(30_000), operation: 'wrap', first: '<', second: '>' }, true],
    // Refused by its size on the page rather than copied to the worker first.
    ['one over the input limit', { text: lines(50_000), operation: 'wrap', first: '<', second: '>' }, false],
    ['a small pattern replacement', { text: 'ab', operation: 'regex', first: 'a', second: 'b' }, true],
  ] as const)('runs %s in the worker: %s', (_case, transform, inWorker) => {
    const plan = planned(transform) as { work: Parameters<NonNullable<typeof TRANSFORM.offPage>>[0] };
    expect(TRANSFORM.offPage!(plan.work)).toBe(inWorker);
  });
});
