import { describe, expect, it } from 'vitest';
import { LINE_HEIGHT, MAX_SCROLL_HEIGHT, OUTPUT_PADDING, scrollHeight, visibleLines } from './outputWindow';

describe('visibleLines', () => {
  it('draws the lines in view and a few around them', () => {
    const window = visibleLines(100 * LINE_HEIGHT, 10 * LINE_HEIGHT, 1000);
    expect(window.first).toBeLessThanOrEqual(100);
    expect(window.end).toBeGreaterThanOrEqual(110);
    expect(window.end - window.first).toBeLessThan(40);
    expect(window.top).toBe(window.first * LINE_HEIGHT);
    expect(visibleLines(0, 600, 3)).toEqual({ first: 0, end: 3, top: 0 });
  });

  it('scales the scroll range of outputs taller than a browser can lay out, reaching the last line', () => {
    const lines = 5_000_000;
    expect(scrollHeight(lines)).toBe(MAX_SCROLL_HEIGHT);
    const viewport = 440;
    expect(visibleLines(0, viewport, lines).first).toBe(0);
    const middle = visibleLines((MAX_SCROLL_HEIGHT - viewport) / 2, viewport, lines);
    expect(Math.abs(middle.first - lines / 2)).toBeLessThan(20);
    // The bottom of the scroll range shows the last line inside the viewport.
    const bottomTop = MAX_SCROLL_HEIGHT + 2 * OUTPUT_PADDING - viewport;
    const bottom = visibleLines(bottomTop, viewport, lines);
    expect(bottom.end).toBe(lines);
    expect(bottom.top).toBe(bottomTop);
    expect(OUTPUT_PADDING + (bottom.end - bottom.first) * LINE_HEIGHT).toBeLessThanOrEqual(viewport - OUTPUT_PADDING);
    expect(bottom.end - bottom.first).toBe(Math.floor((viewport - 2 * OUTPUT_PADDING) / LINE_HEIGHT));
  });
});
