import { describe, expect, it } from 'vitest';
import { SHOWN_CHARACTERS, SHOWN_LINES, shownLines } from './consoleLines';

describe('shownLines', () => {
  const short = Array.from({ length: SHOWN_LINES + 5 }, (_, i) => `line ${i}`);
  const long = 'x'.repeat(SHOWN_CHARACTERS * 0.75);
  it.each<[string, string[], { lines: number; hidden: number; cut: boolean; characters?: number }]>([
    ['a few lines, all shown', ['a', 'b'], { lines: 2, hidden: 0, cut: false }],
    ['more lines than shown', short, { lines: SHOWN_LINES, hidden: 5, cut: false }],
    ['long lines: the one that passes the budget is cut, the rest hidden', [long, long, long], { lines: 2, hidden: 1, cut: true, characters: SHOWN_CHARACTERS }],
    ['one line longer than the budget', ['y'.repeat(SHOWN_CHARACTERS + 1)], { lines: 1, hidden: 0, cut: true, characters: SHOWN_CHARACTERS }],
  ])('%s', (_, logs, expected) => {
    const shown = shownLines(logs);
    expect(shown.text.split('\n')).toHaveLength(expected.lines);
    expect(shown.hidden).toBe(expected.hidden);
    expect(shown.cut).toBe(expected.cut);
    expect(logs.join('\n').startsWith(shown.text)).toBe(true);
    if (expected.characters !== undefined) expect(shown.text.length).toBe(expected.characters);
  });
});
