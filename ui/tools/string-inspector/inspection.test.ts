import { describe, expect, it } from 'vitest';
import { characterTable, withoutFlagged } from './characterTable';
import { normalizationForms, spellingVariants } from './normalization';
import { fallbackSegmentation, textStatistics } from './textStatistics';
import { flaggedWarning, variantWarning } from './texts';

const FAMILY = '👨\u200d👩\u200d👧\u200d👦';

describe('textStatistics', () => {
  it.each([
    ['empty', '', { graphemes: 0, codeUnits: 0, codePoints: 0, lines: 0, words: 0, sentences: 0, longestLine: null, longestLineNumber: null, lineEnding: 'none' }],
    ['family emoji', FAMILY, { graphemes: 1, codeUnits: 11, codePoints: 7, bytes: 25, lines: 1 }],
    ['lone surrogates are code points of 3 bytes', 'a\ud800b\udc00', { codeUnits: 4, codePoints: 4, bytes: 8 }],
    ['a valid pair after a lone high surrogate', '\ud800\ud83d\ude00', { codePoints: 2, bytes: 7 }],
    ['mixed line endings', 'a\r\nb\nc', { lines: 3, lineEnding: 'mixed', whitespace: 3, codePoints: 6 }],
    ['CR LF only', 'ab\r\ncd\r\n', { lines: 3, lineEnding: 'CRLF', longestLine: 2, longestLineNumber: 1 }],
    ['lone CR', 'a\rbb\rc', { lines: 3, lineEnding: 'CR', longestLine: 2, longestLineNumber: 2 }],
    ['LF only', 'a\n\n', { lines: 3, lineEnding: 'LF' }],
    ['equal lines: the first wins', 'abc\nxyz', { longestLine: 3, longestLineNumber: 1 }],
    ['longest line in graphemes', 'e\u0301e\u0301e\u0301\nabcd\n' + FAMILY.repeat(3), { longestLine: 4, longestLineNumber: 2 }],
    ['the whitespace set', ' \t\u000b\u000c\u0085\u00a0\u2003\u3000\u200b\u180e', { whitespace: 8 }],
    ['whitespace only is inspected but has no words', '  \n ', { words: 0, sentences: 0, lines: 2, whitespace: 4 }],
    ['words and sentences', 'Hello, world. How are you? Fine!', { words: 6, sentences: 3 }],
  ])('%s', (_name, text, expected) => {
    expect(textStatistics(text)).toMatchObject(expected);
  });

  it('keeps the member order of "Copy stats"', () => {
    expect(Object.keys(textStatistics('a'))).toEqual([
      'graphemes', 'codeUnits', 'codePoints', 'words', 'lines', 'sentences', 'bytes', 'whitespace', 'longestLine', 'longestLineNumber', 'lineEnding',
    ]);
  });

  it.each([
    ['CR LF is one grapheme', 'a\r\nb', { graphemes: 3, lines: 2 }],
    ['code points without clusters', 'e\u0301😀', { graphemes: 3 }],
    ['words between whitespace', '  one  two\tthree ', { words: 3 }],
    ['sentences at . ! ? before whitespace or the end', 'One. Two!! Three? v1.2 ok.', { sentences: 4 }],
  ])('without a segmenter: %s', (_name, text, expected) => {
    expect(textStatistics(text, fallbackSegmentation)).toMatchObject(expected);
  });
});

describe('characterTable', () => {
  const entry = (text: string, char: string) => characterTable(text).chars.find((row) => row.char === char)!;

  it.each([
    ['U+0001 by rule', '\u0001', { display: '^01', label: 'Control character', flag: 'control', category: 'control', hex: 'U+0001', utf8: '01' }],
    ['U+0085 named', '\u0085', { display: 'NEL', flag: 'control', category: 'control', utf8: 'C2 85' }],
    ['space', ' ', { display: 'SP', label: 'Space', flag: null, category: 'whitespace' }],
    ['tab', '\t', { display: 'TAB', flag: null, category: 'control' }],
    ['zero-width space', '\u200b', { display: 'ZWSP', label: 'Zero-width space', flag: 'invisible', category: 'format', utf8: 'E2 80 8B' }],
    ['right-to-left override', '\u202e', { display: 'RLO', flag: 'bidi' }],
    ['no-break space', '\u00a0', { display: 'NBSP', flag: 'invisible', category: 'whitespace' }],
    ['variation selector 16', '\ufe0f', { display: '◌\ufe0f', abbr: 'VS16', label: 'Variation selector 16', flag: null, category: 'mark' }],
    ['tag character', '\u{e0041}', { display: 'TAG', label: 'Tag character', flag: 'invisible', hex: 'U+E0041', utf8: 'F3 A0 81 81' }],
    ['unassigned', '\u2065', { label: null, category: 'unassigned' }],
    ['format character without a name', '\u{1d173}', { display: '◌', label: 'Format character', flag: 'invisible', category: 'format' }],
    ['combining mark', '\u0301', { display: '◌\u0301', label: null, category: 'mark' }],
    ['lone surrogate', '\ud800', { display: '◌', label: 'Lone surrogate', category: 'surrogate', utf8: 'ED A0 80' }],
    ['replacement character', '\ufffd', { display: '\ufffd', label: 'Replacement character', flag: null, category: 'symbol' }],
    ['emoji', '😀', { display: '😀', category: 'emoji', hex: 'U+1F600' }],
    ['letter', 'é', { category: 'letter', utf8: 'C3 A9' }],
    ['digit', '7', { category: 'digit' }],
    ['number', '½', { category: 'number' }],
    ['punctuation', '!', { category: 'punctuation' }],
    ['symbol', '+', { category: 'symbol' }],
    ['private use', '\ue000', { category: 'private use' }],
  ])('%s', (_name, char, expected) => {
    expect(entry(`x${char}`, char)).toMatchObject(expected);
  });

  it('gives first positions in code points, with CR LF as one line break', () => {
    const table = characterTable('😀a\r\nb\u200b\rc\n\u200bd\u200b');
    const first = (char: string) => {
      const row = table.chars.find((item) => item.char === char)!;
      return [row.firstLine, row.firstColumn, row.count];
    };
    expect(first('a')).toEqual([1, 2, 1]);
    expect(first('b')).toEqual([2, 1, 1]);
    expect(first('\u200b')).toEqual([2, 2, 3]);
    expect(first('c')).toEqual([3, 1, 1]);
    expect(first('d')).toEqual([4, 2, 1]);
    expect(table.chars.map((row) => row.char)).toEqual(['😀', 'a', '\r', '\n', 'b', '\u200b', 'c', 'd']);
    expect(table.flaggedCount).toBe(3);
  });

  it('shows 500 rows of 600 distinct characters but counts every flagged one', () => {
    let text = '';
    for (let code = 0x4e00; code < 0x4e00 + 600; code++) text += String.fromCharCode(code);
    text += '\u200b\u200b\ufeff';
    const table = characterTable(text);
    expect(table).toMatchObject({ distinct: 602, truncated: true, flaggedCount: 3 });
    expect(table.chars).toHaveLength(500);
    expect(table.flagged.map((row) => row.abbr)).toEqual(['ZWSP', 'BOM']);
  });

  it('lists a family emoji\'s joiner as flagged at its first position', () => {
    expect(characterTable(`ab ${FAMILY}`).flagged).toMatchObject([{ abbr: 'ZWJ', count: 3, firstLine: 1, firstColumn: 5 }]);
  });
});

describe('withoutFlagged', () => {
  it.each([
    ['zero-width space and BOM go, tabs and line feeds stay', '\ufeffa\u200bb\tc\nd\r\n', 'ab\tc\nd\r\n'],
    ['control and bidi characters and tags go', '\u0001x\u202ey\u{e0041}z\u{1d173}', 'xyz'],
    ['marks, emoji and lone surrogates stay', 'e\u0301😀\ud800', 'e\u0301😀\ud800'],
  ])('%s', (_name, text, expected) => {
    expect(withoutFlagged(text)).toBe(expected);
  });
});

describe('normalizationForms', () => {
  it('tells each form apart from the input with its lengths', () => {
    const forms = normalizationForms('e\u0301 é ﬁ');
    expect(forms.map(({ form, same, codePoints, codeUnits, bytes }) => [form, same, codePoints, codeUnits, bytes])).toEqual([
      ['NFC', false, 5, 5, 9],
      ['NFD', false, 7, 7, 11],
      ['NFKC', false, 6, 6, 8],
      ['NFKD', false, 8, 8, 10],
    ]);
  });

  it('leaves ASCII text as it is in every form', () => {
    expect(normalizationForms('abc\n')).toEqual(
      ['NFC', 'NFD', 'NFKC', 'NFKD'].map((form) => ({ form, value: 'abc\n', same: true, codePoints: 4, codeUnits: 4, bytes: 4 })),
    );
  });

  it('counts a lone surrogate in its forms', () => {
    expect(normalizationForms('\ud800')[0]).toMatchObject({ same: true, codePoints: 1, codeUnits: 1, bytes: 3 });
  });
});

describe('spellingVariants', () => {
  it('finds a character written two ways, spellings in order of first appearance', () => {
    const { variants } = spellingVariants('e\u0301 é é');
    expect(variants).toEqual([{ nfc: 'é', spellings: [['U+0065', 'U+0301'], ['U+00E9']] }]);
    expect(variantWarning(variants)).toBe(
      '1 character written in more than one way: é (U+0065 U+0301 or U+00E9). They look the same but do not compare equal. Copy the NFC form to use one spelling.',
    );
  });

  it('has none for ASCII or one spelling', () => {
    expect(spellingVariants('abc').variants).toEqual([]);
    expect(spellingVariants('éé').variants).toEqual([]);
  });

  it.each([
    // The cut ignores the last cluster, so the second spelling is not seen.
    ['drops the last cluster when cut', 'é' + 'a'.repeat(7) + 'e\u0301b', 10, { checked: 10, truncated: true, variants: [] }],
    ['examines all when within the limit', 'é' + 'a'.repeat(7) + 'e\u0301b', 11, { checked: 11, truncated: false, variants: [{ nfc: 'é' }] }],
    ['never splits a surrogate pair', 'é' + 'e\u0301' + 'x😀', 5, { checked: 4, truncated: true, variants: [{ nfc: 'é' }] }],
  ])('%s', (_name, text, limit, expected) => {
    expect(spellingVariants(text, limit)).toMatchObject(expected);
  });
});

describe('warnings', () => {
  it('lists six flagged entries and how many more', () => {
    const text = '\u200b\u200b\u200c\u200d\u2060\ufeff\u00ad\u202e\u0001';
    const { flagged, flaggedCount } = characterTable(text);
    expect(flaggedWarning(flagged, flaggedCount)).toBe(
      '9 hidden or control characters found: ZWSP ×2, ZWNJ ×1, ZWJ ×1, WJ ×1, BOM ×1, SHY ×1 and 2 more',
    );
    const one = characterTable('a\u200b');
    expect(flaggedWarning(one.flagged, one.flaggedCount)).toBe('1 hidden or control character found: ZWSP ×1');
  });

  it('lists three variants and how many more', () => {
    const variants = ['é', 'ü', 'ñ', 'å'].map((nfc) => ({ nfc, spellings: [['A'], ['B']] }));
    expect(variantWarning(variants)).toMatch(/^4 characters written in more than one way: é \(A or B\), ü \(A or B\), ñ \(A or B\) and 1 more\. /);
  });
});
