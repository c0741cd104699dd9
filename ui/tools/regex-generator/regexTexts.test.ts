import { describe, expect, it } from 'vitest';
import { highlightSegments } from './highlight';
import { parseRegexLiteral, regexLiteral } from './regexLiteral';
import { statusText, truncationNotice } from './texts';
import { LINE_HEIGHT, lineStarts, visibleSlice } from './visibleLines';

describe('highlightSegments', () => {
  const span = (index: number, end: number) => ({ index, end });
  it.each([
    ['abcdef', [span(1, 2), span(4, 6)], [{ text: 'a' }, { text: 'b', match: 0 }, { text: 'cd' }, { text: 'ef', match: 1 }]],
    ['baa', [span(0, 0), span(1, 3), span(3, 3)], [{ text: '', match: 0 }, { text: 'b' }, { text: 'aa', match: 1 }, { text: '', match: 2 }]],
    // Matches from a longer, older text are clamped to this one.
    ['abc', [span(2, 9), span(7, 8)], [{ text: 'ab' }, { text: 'c', match: 0 }, { text: '', match: 1 }]],
    // Overlap with the previous match starts at the cursor; an end before the start is the start.
    ['abcd', [span(0, 2), span(1, 0)], [{ text: 'ab', match: 0 }, { text: '', match: 1 }, { text: 'cd' }]],
    ['', [], []],
  ])('%j', (text, matches, segments) => {
    expect(highlightSegments(text, matches)).toEqual(segments);
  });
});

describe('parseRegexLiteral', () => {
  it.each([
    ['/\\d+/gi', { pattern: '\\d+', flags: 'gi' }],
    ['  /a\\/b/ysgdv \n', { pattern: 'a\\/b', flags: 'gs' }],
    ['/x/ig', { pattern: 'x', flags: 'gi' }],
    ['/x/q', null],
    ['/(/g', null],
    ['//g', null],
    ['abc', null],
  ])('%j', (text, expected) => {
    expect(parseRegexLiteral(text)).toEqual(expected);
  });
});

describe('regexLiteral', () => {
  it.each([
    ['a/b', 'g', '/a\\/b/g'],
    ['', 'gi', '/(?:)/gi'],
    ['a\nb', '', '/a\\nb/'],
    ['(', 'g', '/(/g'],
  ])('%j /%s', (pattern, flags, literal) => {
    expect(regexLiteral(pattern, flags)).toBe(literal);
  });
});

describe('counts', () => {
  const ok = (count: number, groups = 0) => ({
    ok: true as const,
    truncated: null,
    matches: Array.from({ length: count }, (_, index) => ({
      index,
      end: index,
      value: '',
      groups: Array.from({ length: groups }, (_, g) => ({ number: g + 1, name: null, value: null })),
    })),
  });
  it('writes the status with locale grouping and groups of the first match', () => {
    expect(statusText('a', ok(1))).toBe('1 match');
    expect(statusText('a', ok(1000, 2))).toBe('1,000 matches · 2 groups');
    expect(statusText('a', ok(2, 1))).toBe('2 matches · 1 group');
    expect(statusText('', ok(2))).toBe('Ready');
    expect(statusText('(', { ok: false, error: 'x' })).toBe('Ready');
  });
  it('says why the list stopped', () => {
    expect(truncationNotice({ ...ok(1000), truncated: 'limit' })).toBe(
      'Showing the first 1,000 matches. Highlights and the list stop there.',
    );
    expect(truncationNotice({ ...ok(1), truncated: 'time' })).toBe('Matching took more than 1 second, so it stopped after 1 match.');
    expect(truncationNotice(ok(3))).toBeNull();
  });
});

describe('visibleSlice', () => {
  const text = Array.from({ length: 200 }, (_, line) => `line ${line}`).join('\n');
  const starts = lineStarts(text);
  const at = (line: number) => starts[line];

  it('draws the lines in view and a margin, keeping each match its number', () => {
    const matches = [
      { index: at(0), end: at(0) + 4 },
      { index: at(100), end: at(100) + 4 },
      { index: at(150) + 5, end: at(151) + 4 }, // across a line break
      { index: at(199), end: at(199) + 4 },
    ];
    // Lines 100 to 110 in view: 60 to 150 drawn.
    const slice = visibleSlice(text, starts, matches, 100 * LINE_HEIGHT, 10 * LINE_HEIGHT);
    expect(slice.firstLine).toBe(60);
    const drawn = slice.segments.map((segment) => segment.text).join('');
    expect(drawn).toBe(text.slice(at(60), at(151)));
    expect(slice.segments.filter((segment) => segment.match !== undefined)).toEqual([
      { text: 'line', match: 1 },
      { text: '150\n', match: 2 }, // cut where the drawn lines end
    ]);
  });

  it('draws everything of a short text, and stays inside the text when scrolled past its end', () => {
    expect(visibleSlice('a\nb', lineStarts('a\nb'), [], 0, 500)).toEqual({ firstLine: 0, segments: [{ text: 'a\nb' }] });
    expect(visibleSlice(text, starts, [], 10_000 * LINE_HEIGHT, 500).segments.at(-1)?.text.endsWith('line 199')).toBe(true);
  });
});
