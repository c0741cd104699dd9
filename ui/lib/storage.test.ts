// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { readFlag, readStored, writeStored } from './storage';

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe('stored flags', () => {
  it.each([
    [null, true, true],
    [null, false, false],
    ['true', false, true],
    ['false', true, false],
    ['yes', true, false],
    ['TRUE', true, false],
  ])('stored %s with default %s reads as %s', (stored, fallback, expected) => {
    if (stored !== null) localStorage.setItem('brambix-flag', stored);
    expect(readFlag('brambix-flag', fallback)).toBe(expected);
  });
});

describe('a store that refuses access', () => {
  it('reads as empty and reports a failed write with the given message only', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota');
    });
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(readStored('brambix-x')).toBeNull();
    expect(writeStored('brambix-x', 'v')).toBe(false);
    expect(log).not.toHaveBeenCalled();
    expect(writeStored('brambix-x', 'v', 'Failed to save favorites:')).toBe(false);
    expect(log).toHaveBeenCalledWith('Failed to save favorites:', expect.any(Error));
  });
});
