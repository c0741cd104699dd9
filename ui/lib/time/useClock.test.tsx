// @vitest-environment jsdom
import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { useClock } from './useClock';

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(1_000_000);
});
afterEach(() => vi.useRealTimers());

it('ticks while asked to, stops when not, and picks the time up again on restart', () => {
  const { result, rerender, unmount } = renderHook(({ ticking }) => useClock(ticking), { initialProps: { ticking: true } });
  expect(result.current).toBe(1_000_000);
  act(() => vi.advanceTimersByTime(2_000));
  expect(result.current).toBe(1_002_000);
  rerender({ ticking: false });
  act(() => vi.advanceTimersByTime(5_000));
  expect(result.current).toBe(1_002_000);
  rerender({ ticking: true });
  expect(result.current).toBe(1_007_000);
  unmount();
  expect(vi.getTimerCount()).toBe(0);
});

it('refreshes at the rate asked for', () => {
  const { result } = renderHook(() => useClock(true, 30));
  act(() => vi.advanceTimersByTime(95));
  expect(result.current).toBe(1_000_090);
});
