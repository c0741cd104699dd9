// For tests of time views: a set machine zone and a clock that stands still.
import { afterEach, beforeAll, beforeEach, vi } from 'vitest';

/**
 * Runs the file's tests in `zone` with Date standing at `time` (timers stay real), and
 * the saved zone list starting empty. Call at the top of a test file.
 */
export function runWithFixedClock(zone: string, time: number, reset?: () => void): void {
  beforeAll(() => {
    process.env.TZ = zone;
  });
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(time);
    reset?.();
  });
  afterEach(() => {
    vi.useRealTimers();
  });
}
