import { expect, it } from 'vitest';
import { runInSlices, runToEnd } from './runInSlices';

function* counting(steps: number, seen: number[]): Generator<void, number> {
  for (let i = 0; i < steps; i++) {
    seen.push(i);
    yield;
  }
  return steps;
}

it('returns at once when the work ends within its first slice', () => {
  expect(runInSlices(counting(3, []), undefined, 1_000)).toBe(3);
  expect(runToEnd(counting(5, []))).toBe(5);
});

it('hands the page back after a slice and ends with the value', async () => {
  const seen: number[] = [];
  const result = runInSlices(counting(4, seen), undefined, 0);
  expect(result).toBeInstanceOf(Promise);
  expect(seen).toEqual([0]);
  await expect(result).resolves.toBe(4);
  expect(seen).toEqual([0, 1, 2, 3]);
});

it('stops between slices once its signal is aborted', async () => {
  const seen: number[] = [];
  const abort = new AbortController();
  const result = runInSlices(counting(100, seen), abort.signal, 0);
  abort.abort();
  await expect(result).rejects.toThrow();
  expect(seen).toEqual([0]);
});
