import { describe, expect, it } from 'vitest';
import { compileRegex, toggleFlag } from './compile';
import { groupNames } from './groupNames';
import { matchLines, runMatch } from './matchCore';

const spans = (pattern: string, flags: string, text: string) => {
  const result = runMatch({ pattern, flags, text });
  if (!result.ok) throw new Error(result.error);
  return result.matches.map((match) => [match.index, match.end, match.value]);
};

describe('runMatch', () => {
  it.each([
    ['a*', 'g', 'baa', [[0, 0, ''], [1, 3, 'aa'], [3, 3, '']]],
    // Over an astral character an empty match steps one code point with u, one code unit without.
    ['x*', 'gu', '😀', [[0, 0, ''], [2, 2, '']]],
    ['x*', 'g', '😀', [[0, 0, ''], [1, 1, ''], [2, 2, '']]],
    // A lone high surrogate at the end is a single step even with u.
    ['x*', 'gu', 'a\uD83D', [[0, 0, ''], [1, 1, ''], [2, 2, '']]],
    ['\\d+', '', 'a1 22', [[1, 2, '1']]],
    ['\\d+', 'g', 'a1 22', [[1, 2, '1'], [3, 5, '22']]],
    ['^b', 'gm', 'a\nb\nb', [[2, 3, 'b'], [4, 5, 'b']]],
  ])('%s /%s on %j', (pattern, flags, text, expected) => {
    expect(spans(pattern, flags, text)).toEqual(expected);
  });

  it('stops at the limit only when one more match exists', () => {
    const full = runMatch({ pattern: 'a', flags: 'g', text: 'a'.repeat(1000) });
    const over = runMatch({ pattern: 'a', flags: 'g', text: 'a'.repeat(1001) });
    expect(full).toMatchObject({ ok: true, truncated: null });
    expect(over).toMatchObject({ ok: true, truncated: 'limit' });
    expect(over.ok && over.matches).toHaveLength(1000);
  });

  it('stops after the time budget between matches', () => {
    let clock = 0;
    const result = runMatch({ pattern: 'a', flags: 'g', text: 'aaaa', budgetMs: 2 }, () => (clock += 1));
    expect(result).toMatchObject({ ok: true, truncated: 'time' });
    expect(result.ok && result.matches.length).toBeLessThan(4);
  });

  it('names groups by position and marks groups that did not take part', () => {
    const result = runMatch({ pattern: '(?<x>a)|(b)', flags: 'g', text: 'b' });
    expect(result.ok && result.matches[0].groups).toEqual([
      { number: 1, name: 'x', value: null },
      { number: 2, name: null, value: 'b' },
    ]);
  });

  it.each([
    ['(\\w+) (\\w+)', 'g', '$2 $1', 'hello world', 'world hello'],
    ['(?<w>o)', 'g', '[$<w>$&$$]', 'foo', 'f[oo$][oo$]'],
    ['o', 'g', "<$`|$'>", 'xoy', 'x<x|y>y'],
    ['o', '', '0', 'foo', 'f0o'],
    ['(a)|(b)', 'g', '[$1$2]', 'ab', '[a][b]'],
  ])('replaces %s /%s with %j', (pattern, flags, replacement, text, replaced) => {
    expect(runMatch({ pattern, flags, text, replacement })).toMatchObject({ ok: true, replaced });
  });

  it('replaces over the whole text whatever the limit', () => {
    const result = runMatch({ pattern: 'a', flags: 'g', text: 'aaa', replacement: 'b', limit: 0 });
    expect(result).toEqual({ ok: true, matches: [], truncated: 'limit', replaced: 'bbb' });
  });

  it('reports an invalid pattern without the engine prefix', () => {
    const result = runMatch({ pattern: '(', flags: 'g', text: 'x' });
    expect(result.ok).toBe(false);
    expect(!result.ok && result.error).toMatch(/^Invalid pattern: [^/]/);
    expect(!result.ok && result.error).not.toContain('Invalid regular expression');
  });
});

describe('compileRegex', () => {
  it.each([
    // V8 names the pattern and flags; JavaScriptCore does not.
    ['Invalid regular expression: /(/g: Unterminated group', 'Invalid pattern: Unterminated group'],
    ['Invalid regular expression: missing )', 'Invalid pattern: missing )'],
    ['Invalid regular expression: /a/b/c/: Nothing to repeat', 'Invalid pattern: Nothing to repeat'],
  ])('turns %j into %j', (engine, shown) => {
    const original = globalThis.RegExp;
    globalThis.RegExp = function () {
      throw new SyntaxError(engine);
    } as unknown as RegExpConstructor;
    try {
      expect(compileRegex('(', 'g')).toEqual({ error: shown });
    } finally {
      globalThis.RegExp = original;
    }
  });
});

describe('toggleFlag', () => {
  it.each([
    ['g', 'i', 'gi'],
    ['su', 'g', 'gsu'],
    ['gim', 'i', 'gm'],
    ['', 'u', 'u'],
  ])('%j toggling %s gives %j', (flags, flag, expected) => {
    expect(toggleFlag(flags, flag)).toBe(expected);
  });
});

describe('groupNames', () => {
  it.each([
    ['(a)(?<year>\\d+)(?:x)', [null, 'year']],
    ['\\(a\\)(b)', [null]],
    ['[(](c)[\\]()]', [null]],
    ['(?<=a)(?<!b)(?=c)(?!d)(?<n>e)', ['n']],
    ['((?<inner>a)b)', [null, 'inner']],
  ])('%s', (pattern, names) => {
    expect(groupNames(pattern)).toEqual(names);
  });
});

describe('matchLines', () => {
  it('numbers the lines with a match, with ignore case', () => {
    expect(matchLines({ lines: ['Api-1', 'x', 'api-2'], pattern: '^api-', ignoreCase: true })).toEqual({
      ok: true,
      matching: [0, 2],
    });
    expect(matchLines({ lines: ['Api-1'], pattern: '^api-', ignoreCase: false })).toEqual({ ok: true, matching: [] });
    expect(matchLines({ lines: [], pattern: '[', ignoreCase: false }).ok).toBe(false);
  });
});
