import { expect, it } from 'vitest';
import { clean } from './clean';
import { DEFAULT_OPTIONS, type CleanOptions } from './options';

// Pieces that the steps act on, mixed at random: markers, emphasis, code, fences,
// quotes, dashes, invisible and unusual characters, blanks and line breaks.
const PIECES = [
  'a', 'word', ' ', ' ', '  ', '\t', '\n', '\n', '\r\n', '.', ',', '=', '(', ')', '_', '*', '**', '~~', '#', '# ', '> ',
  '- ', '1. ', '[ ] ', '[1]', '[2, 3]', '[', ']', '`', '``', '```', '~~~', '[link](x)', '![i](p)', '【4†src】',
  ':contentReference[oaicite:1]{index=1}', '\ue200cite\ue201', '\u200b', '\u200d', '\ufe0f', '\u00a0', '\u2028',
  '\u201c', '\u2019', '\u2014', '\u2013', '\u2026', '👨', '\u0645', '🏴', '\u{E0067}', '\u{E007F}',
];

function randomGenerator(seed: number) {
  let state = seed;
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const OPTION_SETS: readonly [string, CleanOptions][] = [
  ['defaults', DEFAULT_OPTIONS],
  ['Markdown on', { ...DEFAULT_OPTIONS, markdown: true }],
  ['Markdown with lists', { ...DEFAULT_OPTIONS, markdown: true, markdownLists: true }],
  ['dashes spaced', { ...DEFAULT_OPTIONS, dashes: true, markdown: true }],
  ['dashes doubled', { ...DEFAULT_OPTIONS, dashes: true, emDashStyle: 'double' }],
];

it.each(OPTION_SETS)('a second pass changes nothing (%s)', (_name, options) => {
  const random = randomGenerator(20261213);
  for (let round = 0; round < 2000; round++) {
    const length = 1 + Math.floor(random() * 24);
    let text = '';
    for (let i = 0; i < length; i++) text += PIECES[Math.floor(random() * PIECES.length)];
    const once = clean(text, options).output;
    const twice = clean(once, options);
    if (twice.total !== 0) expect({ text, once, again: twice.output, changes: twice.changes }).toBeNull();
  }
});
