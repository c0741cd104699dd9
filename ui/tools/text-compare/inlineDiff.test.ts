import { beforeAll, expect, it } from 'vitest';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { charDiff, wordDiff, type InlineItem } from './inlineDiff';
import { textCompareCore, type TextCompareCore } from './textCompareCore';

let core: TextCompareCore;
beforeAll(async () => {
  core = textCompareCore(await loadNodeCore());
});

const show = (items: InlineItem[]) => items.map((i) => (i.type === 'unchanged' ? i.value : `${i.type === 'added' ? '+' : '-'}[${i.value}]`)).join('');

it('marks words and characters with each option', () => {
  const cases: [string, string, { ignoreWhitespace: boolean; ignoreCase: boolean }, string][] = [
    ['the quick fox', 'the slow fox', { ignoreWhitespace: false, ignoreCase: false }, 'the -[quick]+[slow] fox'],
    ['a  b', 'a b', { ignoreWhitespace: false, ignoreCase: false }, 'a-[  ]+[ ]b'],
    ['a  b', 'a b', { ignoreWhitespace: true, ignoreCase: false }, 'a b'],
    ['a b', 'ab', { ignoreWhitespace: true, ignoreCase: false }, '-[ab]+[ab]'], // the removed space is dropped
    ['ab', 'a b', { ignoreWhitespace: true, ignoreCase: false }, '-[ab]+[a] +[b]'],
    ['Hello, World', 'hello, world!', { ignoreWhitespace: false, ignoreCase: true }, 'hello, world+[!]'],
    ['naïve_x1 café', 'naïve_x2 café', { ignoreWhitespace: false, ignoreCase: false }, '-[naïve_x1]+[naïve_x2] café'],
  ];
  for (const [a, b, options, expected] of cases) expect(show(wordDiff(core, a, b, options)), `${a} / ${b}`).toBe(expected);
  expect(show(charDiff(core, 'colour', 'color'))).toBe('colo-[u]r');
  expect(show(charDiff(core, 'a😀b', 'a😁b'))).toBe('a-[😀]+[😁]b'); // code points, not halves of pairs
  expect(charDiff(core, 'Abc', 'abc')[0]).toEqual({ type: 'removed', value: 'A' }); // options do not apply inside lines
});
