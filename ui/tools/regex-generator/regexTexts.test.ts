import { describe, expect, it } from 'vitest';
import { highlightSegments } from './highlight';
import { parseRegexLiteral, regexLiteral } from './regexLiteral';
import { statusText, truncationNotice } from './texts';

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
