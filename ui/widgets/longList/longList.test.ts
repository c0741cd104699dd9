import { describe, expect, it } from 'vitest';
import { capText } from './capText';
import { rowWindow } from './VirtualRows';

describe('capText', () => {
  it.each([
    // text, lines, characters, shown, note
    ['', 3, 100, '', null],
    ['a\nb\nc', 3, 100, 'a\nb\nc', null],
    ['a\nb\nc\nd', 2, 100, 'a\nb', 'Showing the first 2 lines of 4. Copy copies all of them.'],
    // The character limit cuts at the last line break within it.
    ['aaaa\nbbbb\ncccc', 10, 7, 'aaaa', 'Showing the first 1 line of 3. Copy copies all of them.'],
    // One long line is cut at the limit itself.
    ['abcdefghij', 10, 4, 'abcd', 'Showing the first 4 characters of 10. Copy copies all of them.'],
    ['a\nb\n', 2, 100, 'a\nb', 'Showing the first 2 lines of 3. Copy copies all of them.'],
  ])('%j at %i lines, %i characters', (text, lines, characters, shown, note) => {
    const capped = capText(text, lines, characters);
    expect(capped.shown).toBe(shown);
    expect(capped.note).toBe(note);
  });

  it('counts every line of a long text', () => {
    const text = Array.from({ length: 5000 }, (_, i) => `line ${i}`).join('\n');
    expect(capText(text, 1000, 1_000_000)).toMatchObject({ lines: 5000, shownLines: 1000 });
  });
});

describe('rowWindow', () => {
  it('holds the rows in sight and a margin, with spacers for the rest', () => {
    const top = rowWindow(10_000, 20, 0, 400);
    expect(top).toMatchObject({ start: 0, before: 0 });
    expect(top.end).toBeGreaterThanOrEqual(20);
    expect(top.end).toBeLessThan(100);
    const middle = rowWindow(10_000, 20, 100_000, 400);
    expect(middle.start).toBeLessThanOrEqual(5000);
    expect(middle.end).toBeGreaterThanOrEqual(5020);
    // The spacers and the rows add up to the whole list's height.
    expect(middle.before + (middle.end - middle.start) * 20 + middle.after).toBe(10_000 * 20);
    const bottom = rowWindow(10_000, 20, 10_000 * 20 - 400, 400);
    expect(bottom).toMatchObject({ end: 10_000, after: 0 });
  });

  it('stays within a list that shrank under the scroll position', () => {
    const window = rowWindow(10, 20, 100_000, 400);
    expect(window.start).toBeLessThanOrEqual(window.end);
    expect(window.end).toBe(10);
    expect(window.after).toBe(0);
  });
});
