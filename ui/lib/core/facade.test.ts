import { describe, expect, it, vi } from 'vitest';
import { defineFacade, inputError } from './facade';
import { CORE_UNAVAILABLE, CoreFailure } from './failure';
import type { Core } from './loadCore';

const coreWith = (...names: string[]) => ({ hasBinding: (name: string) => names.includes(name) }) as unknown as Core;

describe('a facade over the core', () => {
  it('is made once per core, and fails as unavailable, reported once, when a binding is missing', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const make = vi.fn(() => ({ answer: 42 }));
    const facade = defineFacade('Example', ['exampleRead', 'exampleWrite'], make);

    const whole = coreWith('exampleRead', 'exampleWrite');
    expect(facade(whole)).toBe(facade(whole));
    expect(make).toHaveBeenCalledTimes(1);

    const partial = coreWith('exampleRead');
    for (let i = 0; i < 3; i++) {
      expect(() => facade(partial)).toThrow(new CoreFailure(CORE_UNAVAILABLE, 'unavailable'));
    }
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0][0]).toContain('Example routines exampleWrite');
    expect(make).toHaveBeenCalledTimes(1);
    error.mockRestore();
  });

  it('passes an input error on, and throws the module failing', () => {
    expect(inputError({ message: 'Unexpected token', line: 1, column: 2 })).toEqual({ message: 'Unexpected token', line: 1, column: 2 });
    expect(() => inputError({ message: 'stopped', failure: 'crashed' })).toThrow(CoreFailure);
  });
});
