import { describe, expect, it } from 'vitest';
import { compareLists } from './compareLists';
import { splitLines } from './lineModel';
import { DEFAULT_COMPARE, DEFAULT_PROCESS, type ProcessOptions } from './options';
import { processLines } from './processLines';
import { cryptoRandomInt, shuffle } from './randomInt';
import { OUTPUT_TOO_LONG, REGEX_TOO_LARGE, TOO_LONG, regexReplaceTooLarge, transformText } from './transformText';

const never = () => {
  throw new Error('no randomness expected');
};
const run = (text: string, options: Partial<ProcessOptions>, matching?: number[]) => {
  const outcome = processLines(text, { ...DEFAULT_PROCESS, ...options }, never, matching);
  if (!outcome.ok) throw new Error(outcome.error);
  return outcome.result;
};

describe('splitLines', () => {
  it.each([
    ['', [], '\n', false],
    ['a', ['a'], '\n', false],
    ['a\r\nb\rc\nd\n', ['a', 'b', 'c', 'd'], '\r\n', true],
    ['a\n\n', ['a', ''], '\n', true],
    ['\n', [''], '\n', true],
  ])('%j', (text, lines, eol, trailingNewline) => {
    expect(splitLines(text)).toEqual({ lines, eol, trailingNewline });
  });
});

describe('processLines', () => {
  it('keeps CR LF and the final break through a sort', () => {
    expect(run('b\r\na\r\n', { sort: 'asc' }).output).toBe('a\r\nb\r\n');
  });

  it('drops the final break when no line remains', () => {
    expect(run('x\n', { filter: { pattern: 'x', mode: 'remove', regex: false } }).output).toBe('');
  });

  it.each([
    ['asc', false, ['file10', 'file2', 'File1', 'é', 'e'], ['e', 'é', 'File1', 'file10', 'file2']],
    ['desc', false, ['a', 'c', 'b'], ['c', 'b', 'a']],
    ['natural', false, ['file10', 'file2', 'file1'], ['file1', 'file2', 'file10']],
    ['length', false, ['ccc', 'a', 'bb', 'b', 'aaa'], ['a', 'b', 'bb', 'ccc', 'aaa']],
  ] as const)('sorts %s', (sort, ignoreCase, lines, expected) => {
    expect(run(lines.join('\n'), { sort, ignoreCase }).output.split('\n')).toEqual(expected);
  });

  it('ignores case and accents in a sort with Ignore case, keeping the order of equals', () => {
    expect(run('é\nB\ne\nA', { sort: 'asc', ignoreCase: true }).output.split('\n')).toEqual(['A', 'B', 'é', 'e']);
  });

  it('applies trim, empty removal, filter, dedupe, sort and reverse in that order', () => {
    const result = run(' b \n\n a\nb\n  \nc\n', {
      trim: true,
      removeEmpty: true,
      filter: { pattern: 'c', mode: 'remove', regex: false },
      dedupe: true,
      sort: 'asc',
      reverse: true,
    });
    expect(result).toEqual({
      output: 'b\na\n',
      inputLines: 6,
      outputLines: 2,
      duplicatesRemoved: 1,
      emptyRemoved: 2,
      filterMatched: 1,
      eol: '\n',
    });
  });

  it('dedupes case-insensitively keeping the first copy, and counts filter matches in both modes', () => {
    expect(run('A\na\nB', { dedupe: true, ignoreCase: true })).toMatchObject({ output: 'A\nB', duplicatesRemoved: 1 });
    expect(run('x1\ny\nx2', { filter: { pattern: 'x', mode: 'remove', regex: false } })).toMatchObject({
      output: 'y',
      filterMatched: 2,
    });
    expect(run('X1\ny', { ignoreCase: true, filter: { pattern: 'x', mode: 'keep', regex: false } }).output).toBe('X1');
    expect(run('a', {})).not.toHaveProperty('filterMatched');
  });

  it('filters with a regular expression, or with the line numbers a worker found', () => {
    const filter = { pattern: '^API-', mode: 'keep' as const, regex: true };
    expect(run('api-1\nweb\nAPI-2', { filter, ignoreCase: true }).output).toBe('api-1\nAPI-2');
    expect(run('api-1\nweb\nAPI-2', { filter }, [1]).output).toBe('web');
    const invalid = processLines('a', { ...DEFAULT_PROCESS, filter: { ...filter, pattern: '(' } }, never);
    expect(invalid).toMatchObject({ ok: false, error: expect.stringMatching(/^Invalid pattern: /) });
  });

  it('shuffles with the given random integers', () => {
    const draws = [0, 0, 1];
    const result = processLines('a\nb\nc\nd', { ...DEFAULT_PROCESS, sort: 'shuffle' }, () => draws.shift()!);
    // i=3 swaps with 0, i=2 with 0, i=1 with 1.
    expect(result.ok && result.result.output).toBe('c\nb\nd\na');
  });
});

describe('cryptoRandomInt', () => {
  it('rejects draws at or above the largest multiple of the range', () => {
    // For a range of 3, 2^32 − 1 is the one value past the last whole multiple.
    const values = [0xffffffff, 0xfffffffe, 5];
    const randomInt = cryptoRandomInt((array) => array.set(values));
    expect([randomInt(3), randomInt(3)]).toEqual([0xfffffffe % 3, 5 % 3]);
  });

  it('reaches every order of three items', () => {
    const randomInt = cryptoRandomInt();
    const seen = new Set<string>();
    for (let i = 0; i < 300; i++) seen.add(shuffle(['a', 'b', 'c'], randomInt).join(''));
    expect(seen.size).toBe(6);
  });
});

describe('compareLists', () => {
  it('treats each list as an ordered set', () => {
    expect(compareLists('1\n2\n2\n3', '3\n4', DEFAULT_COMPARE)).toEqual({
      onlyA: ['1', '2'],
      onlyB: ['4'],
      both: ['3'],
      union: ['1', '2', '3', '4'],
      uniqueA: 3,
      uniqueB: 2,
      eol: '\n',
    });
  });

  it('keeps first spellings, trims and skips blanks by default, and takes CR LF from either list', () => {
    const result = compareLists(' Apple\n\nbanana\r\n', 'apple\nBANANA ', { ...DEFAULT_COMPARE, ignoreCase: true });
    expect(result).toMatchObject({ both: ['Apple', 'banana'], onlyB: [], uniqueA: 2, eol: '\r\n' });
    const raw = compareLists(' a\n\n', 'a', { ignoreCase: false, trim: false, ignoreBlank: false });
    expect(raw).toMatchObject({ onlyA: [' a', ''], onlyB: ['a'] });
  });
});

describe('transformText', () => {
  it.each([
    ['split', 'a,b,c', ',', '', 'a\nb\nc'],
    ['join', 'a\nb\nc\n', '; ', '', 'a; b; c'],
    ['join', 'a\r\nb', '', '', 'ab'],
    ['wrap', 'a\r\nb\r\n', '"', '",', '"a",\r\n"b",\r\n'],
    ['replace', 'a.b.c', '.', '::', 'a::b::c'],
    ['replace', 'a$b', '$', '$&', 'a$&b'],
    ['sum', '0.1\n0.2', '', '', '0.30000000000000004'],
    ['sum', ' 1e3 \n\n-.5\n+2.', '', '', '1001.5'],
    ['product', '2\n3\n-4', '', '', '-24'],
    ['sum', '9007199254740991\n-1', '', '', '9007199254740990'],
  ] as const)('%s of %j', (operation, text, first, second, expected) => {
    expect(transformText(text, operation, first, second)).toEqual({ ok: true, text: expected });
  });

  it.each([
    ['split', 'a', '', '', 'Enter a separator.'],
    ['replace', 'a', '', 'x', 'Enter the text to replace.'],
    ['sum', '1e400', '', '', 'Number is outside the supported range.'],
    ['sum', '9007199254740992', '', '', 'Number is outside the supported range.'],
    ['sum', '12px', '', '', 'Not a number: 12px'],
    ['sum', ' 1.2.3', '', '', 'Not a number:  1.2.3'],
    ['product', 'Infinity', '', '', 'Not a number: Infinity'],
    ['sum', '\n \n', '', '', 'Enter one number per line.'],
    ['sum', '9007199254740991\n1', '', '', 'Result exceeds the safe numeric range.'],
    ['product', '1e10\n1e10', '', '', 'Result exceeds the safe numeric range.'],
    ['split', 'x'.repeat(200_001), ',', '', TOO_LONG],
    ['wrap', 'a\n'.repeat(100_000), 'x'.repeat(10), 'y'.repeat(10), OUTPUT_TOO_LONG],
    ['join', 'a\n'.repeat(100_000), 'x'.repeat(19), '', OUTPUT_TOO_LONG],
    ['replace', 'a'.repeat(100_000), 'a', 'b'.repeat(20), OUTPUT_TOO_LONG],
  ] as const)('%s of %j fails', (operation, text, first, second, error) => {
    expect(transformText(text, operation, first, second)).toEqual({ ok: false, error });
  });

  it('stays within the limits at their edges', () => {
    expect(transformText('x'.repeat(200_000), 'split', ',', '').ok).toBe(true);
    // 200,000 + 100,000 × 18 = 2,000,000 exactly.
    expect(transformText('a\n'.repeat(100_000), 'join', 'x'.repeat(18), '').ok).toBe(true);
  });
});

describe('regexReplaceTooLarge', () => {
  it.each([
    ['x'.repeat(300_000), '(\\w+)-', '$1 to ', REGEX_TOO_LARGE],
    ['x'.repeat(1000), 'x', "$'", null],
    ['x'.repeat(2000), 'x', "$'", REGEX_TOO_LARGE],
    ['x', 'y'.repeat(10_001), '', REGEX_TOO_LARGE],
    // (1,412 + 1) × (1 + 1 + 1,412) is just under 2 million; one more character is over.
    ['x'.repeat(1412), 'x', "$'", null],
    ['x'.repeat(1413), 'x', "$'", REGEX_TOO_LARGE],
    ['x'.repeat(199_999), 'x', 'abcdefghi', null],
  ])('%#', (text, pattern, replacement, expected) => {
    expect(regexReplaceTooLarge(text, pattern, replacement)).toBe(expected);
  });
});
