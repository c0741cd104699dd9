// @vitest-environment jsdom
import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDebouncedValue } from './useDebouncedValue';

function Probe({ value, delay }: { value: string; delay?: number }) {
  return <output>{useDebouncedValue(value, delay)}</output>;
}

describe('useDebouncedValue', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('follows the value 150 ms after it stops changing; each change restarts the wait', () => {
    const view = render(<Probe value="a" />);
    const shown = () => view.container.textContent;
    expect(shown()).toBe('a');

    view.rerender(<Probe value="ab" />);
    act(() => vi.advanceTimersByTime(100));
    view.rerender(<Probe value="abc" />);
    act(() => vi.advanceTimersByTime(149));
    expect(shown()).toBe('a');
    act(() => vi.advanceTimersByTime(1));
    expect(shown()).toBe('abc');
  });

  it('uses the given delay', () => {
    const view = render(<Probe value="a" delay={500} />);
    view.rerender(<Probe value="b" delay={500} />);
    act(() => vi.advanceTimersByTime(499));
    expect(view.container.textContent).toBe('a');
    act(() => vi.advanceTimersByTime(1));
    expect(view.container.textContent).toBe('b');
  });
});
