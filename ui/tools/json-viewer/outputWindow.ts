// Which lines of a long output to put on the page. Only the lines in view (and a few
// around them) become elements, so a 50 MB output costs as little as a short one.
// Browsers cap an element's height (some near 16 million px); past a safe height the
// scroll range is scaled, and the rows follow the scroll position instead.

export const LINE_HEIGHT = 22;
export const MAX_SCROLL_HEIGHT = 8_000_000;
/** Space above the first line and below the last. */
export const OUTPUT_PADDING = 12;
const OVERSCAN = 8;

export function scrollHeight(lineCount: number): number {
  return Math.min(lineCount * LINE_HEIGHT, MAX_SCROLL_HEIGHT);
}

export interface LineWindow {
  first: number;
  /** One past the last line to draw. */
  end: number;
  /** Where the first line's top lies, in the scrolled content. */
  top: number;
}

export function visibleLines(scrollTop: number, viewportHeight: number, lineCount: number): LineWindow {
  const full = lineCount * LINE_HEIGHT;
  const inView = Math.ceil(viewportHeight / LINE_HEIGHT) + 1;
  if (full <= MAX_SCROLL_HEIGHT) {
    const first = Math.max(0, Math.floor(scrollTop / LINE_HEIGHT) - OVERSCAN);
    return { first, end: Math.min(lineCount, first + inView + 2 * OVERSCAN), top: first * LINE_HEIGHT };
  }
  // Scaled: the scroll position's share of its range picks the same share of the lines,
  // and the rows stay in view; at the bottom the last line sits above the bottom padding.
  const fits = Math.max(1, Math.floor((viewportHeight - 2 * OUTPUT_PADDING) / LINE_HEIGHT));
  const range = Math.max(1, MAX_SCROLL_HEIGHT + 2 * OUTPUT_PADDING - viewportHeight);
  const ratio = Math.min(1, Math.max(0, scrollTop / range));
  const first = Math.round(ratio * Math.max(0, lineCount - fits));
  return { first, end: Math.min(lineCount, first + fits + 1), top: scrollTop };
}
