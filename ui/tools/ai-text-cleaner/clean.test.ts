import { describe, expect, it } from 'vitest';
import { clean } from './clean';
import { DEFAULT_OPTIONS, type CleanOptions } from './options';

const ALL_OFF: CleanOptions = {
  invisible: false,
  spaces: false,
  quotes: false,
  dashes: false,
  emDashStyle: 'spaced',
  ellipsis: false,
  markdown: false,
  markdownLists: false,
  whitespace: false,
  citations: false,
};

const only = (options: Partial<CleanOptions>) => (text: string) => clean(text, { ...ALL_OFF, ...options });

function expectCleaned(result: ReturnType<typeof clean>, output: string, count: number) {
  expect(result.output).toBe(output);
  expect(result.total).toBe(count);
}

describe('invisible characters', () => {
  const run = only({ invisible: true });
  it.each([
    ['family emoji keeps its joiners', '👨\u200d👩\u200d👧', '👨\u200d👩\u200d👧', 0],
    ['joiner between Latin letters', 'a\u200db', 'ab', 1],
    ['black flag with tags up to the cancel tag', '🏴\u{E0067}\u{E0062}\u{E0065}\u{E006E}\u{E0067}\u{E007F}', '🏴\u{E0067}\u{E0062}\u{E0065}\u{E006E}\u{E0067}\u{E007F}', 0],
    ['stray tag character', 'a\u{E0067}b', 'ab', 1],
    ['tag after the cancel tag ends the sequence', '🏴\u{E0067}\u{E007F}\u{E0067}', '🏴\u{E0067}\u{E007F}', 1],
    ['selector after a heart', '\u2764\ufe0f', '\u2764\ufe0f', 0],
    ['selector after a Latin letter', 'a\ufe0f', 'a', 1],
    ['other selectors always go', '\u2764\ufe01', '\u2764', 1],
    ['Persian non-joiner between letters', '\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645', '\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645', 0],
    ['Devanagari joiner between letter and mark', '\u0915\u094D\u200D\u0937', '\u0915\u094D\u200D\u0937', 0],
    ['non-joiner between Latin letters', 'a\u200Cb', 'ab', 1],
    ['joiner at the end of an emoji', '👨\u200d', '👨', 1],
    ['joiner from emoji to a letter', '👨\u200dx', '👨x', 1],
    ['zero-width space, BOM, soft hyphen, bidi marks', '\ufeffa\u00adb\u200bc\u202ed\u2066e', 'abcde', 5],
    ['keycap keeps its selector', '1\ufe0f\u20e3', '1\ufe0f\u20e3', 0],
  ])('%s', (_name, input, output, count) => {
    expectCleaned(run(input), output, count);
  });

  it('returns text without candidates unchanged', () => {
    expect(run('plain 👍 text').changes).toEqual([]);
  });
});

describe('spaces, quotes, dashes and ellipses', () => {
  it.each([
    [{ spaces: true }, 'a\u00a0b\u2003c\u3000d\u2028e\u2029f', 'a b c d\ne\nf', 5],
    [{ quotes: true }, '\u201cHi\u201d \u2018it\u2019s\u2019 \u2032\u2033 \uff07\uff02', '"Hi" \'it\'s\' \'" \'"', 9],
    [{ dashes: true }, 'word\u2014word', 'word - word', 1],
    [{ dashes: true }, 'word \u2014 word', 'word - word', 1],
    [{ dashes: true }, '\u2014 start\nline\u2014\nend \u2014', '- start\nline -\nend -', 3],
    [{ dashes: true, emDashStyle: 'double' as const }, 'a \u2014 b\u2015c', 'a -- b--c', 2],
    [{ dashes: true }, '1\u20132 \u2212x \u2010\u2011\u2012', '1-2 -x ---', 5],
    [{ ellipsis: true }, 'wait\u2026 what\u2026', 'wait... what...', 2],
  ])('%j on %j', (options, input, output, count) => {
    expectCleaned(only(options)(input), output, count);
  });

  it('leaves dashes alone while the option is off', () => {
    expect(clean('a\u2014b', DEFAULT_OPTIONS).output).toBe('a\u2014b');
  });
});

describe('citations', () => {
  const run = only({ citations: true });
  it.each([
    ['The sky is blue.[1][2]', 'The sky is blue.', 2],
    ['The sky is blue [1].', 'The sky is blue.', 1],
    ['Claims [1, 2] and [3–5] hold.', 'Claims and hold.', 2],
    ['blue[12]. Next', 'blue. Next', 1],
    ['see [1](#ref)', 'see [1](#ref)', 0],
    ['[1]: https://example.com', '[1]: https://example.com', 0],
    ['x_[1]', 'x_[1]', 0],
    ['arr[1] = x', 'arr[1] = x', 0],
    ['arr[1]=x', 'arr[1]=x', 0],
    ['a[0][1].b', 'a[0][1].b', 0],
    ['f(x)[2]', 'f(x)[2]', 0],
    ['items[1]x', 'items[1]x', 0],
    ['price $[1] ok', 'price $[1] ok', 0],
    ['Fact [1]x', 'Fact x', 1],
    ['Fact [1] next', 'Fact next', 1],
    ['[1234] stays', '[1234] stays', 0],
    ['Done :contentReference[oaicite:0]{index=0}.', 'Done.', 1],
    ['Done [oaicite:12] now', 'Done now', 1],
    ['Rain falls【4†source】 often', 'Rain falls often', 1],
    ['Rain\u3010no dagger\u3011 x', 'Rain\u3010no dagger\u3011 x', 0],
    ['Cited \ue200cite\ue202turn0search1\ue201.', 'Cited.', 1],
    ['`arr [1]` and text [2]', '`arr [1]` and text', 1],
    ['``a `[1]` b`` end', '``a `[1]` b`` end', 0],
    ['```\nx [1]\n```\ny [1]', '```\nx [1]\n```\ny', 1],
    ['~~~~\n[1]\n~~~\n[2]\n~~~~\n[3]', '~~~~\n[1]\n~~~\n[2]\n~~~~\n', 1],
  ])('%j', (input, output, count) => {
    expectCleaned(run(input), output, count);
  });
});

describe('Markdown', () => {
  const run = only({ markdown: true });
  it.each([
    ['# Title #', 'Title'],
    ['  ### Deep', '  Deep'],
    ['#hashtag', '#hashtag'],
    ['> > quoted', 'quoted'],
    ['- item', '- item'],
    ['a [link](http://x) and ![img](a.png)', 'a link and img'],
    ['***all*** **bold** __under__ ~~gone~~ *it* _em_', 'all bold under gone it em'],
    ['snake_case_name and 2*3*4', 'snake_case_name and 2*3*4'],
    ['use `code` and ``co`de``', 'use code and co`de'],
    // Unwrapped code is prose from then on, so it is cleaned in the same pass.
    ['`**kept**` and **bold**', 'kept and bold'],
    ['```\n# not a heading\n```', '```\n# not a heading\n```'],
  ])('%j', (input, output) => {
    expect(run(input).output).toBe(output);
  });

  it('counts each marker and removes list markers only with the lists option', () => {
    expect(run('# **Hi** [a](b)').total).toBe(3);
    const lists = only({ markdown: true, markdownLists: true });
    expect(lists('- [ ] task\n  * sub\n3) third\n12. twelve').output).toBe('task\n  sub\nthird\ntwelve');
    expect(lists('-5 degrees').output).toBe('-5 degrees');
  });

  it('removes a citation uncovered by a link in the same pass', () => {
    const result = clean('See [the docs](https://x.io)[3] today', { ...DEFAULT_OPTIONS, markdown: true });
    expect(result.output).toBe('See the docs today');
    expect(result.changes.map((change) => change.label)).toEqual(['1 citation marker removed', '1 Markdown marker removed']);
  });
});

describe('whitespace', () => {
  const run = only({ whitespace: true });
  it.each([
    ['a\n\n\n\n\nb', 'a\n\n\nb', 2],
    ['a  \t\nb ', 'a\nb', 2],
    ['a\r\n\r\n\r\n \r\nb', 'a\r\n\r\n\r\nb', 1],
    ['a\n\n\nb', 'a\n\n\nb', 0],
  ])('%j', (input, output, count) => {
    expectCleaned(run(input), output, count);
  });
});

describe('the whole cleaner', () => {
  it('runs the steps in order and lists the changes in kind order', () => {
    const result = clean('\u201cHi\u201d\u200b [1]\u2026  \n\n\n\n', DEFAULT_OPTIONS);
    expect(result.output).toBe('"Hi" ...\n\n');
    expect(result.changes).toEqual([
      { kind: 'invisible', count: 1, label: '1 invisible character removed' },
      { kind: 'citations', count: 1, label: '1 citation marker removed' },
      { kind: 'quotes', count: 2, label: '2 quotes straightened' },
      { kind: 'ellipsis', count: 1, label: '1 ellipsis expanded' },
      { kind: 'whitespace', count: 3, label: '3 lines trimmed or collapsed' },
    ]);
    expect(result.total).toBe(8);
  });

  it('writes large counts with digit grouping', () => {
    expect(clean('\u2026'.repeat(1234), DEFAULT_OPTIONS).changes[0].label).toBe(`${(1234).toLocaleString()} ellipses expanded`);
  });
});
