// @vitest-environment jsdom
import { beforeEach, expect, it } from 'vitest';
import { RECENT_KEY, commitRecent, readRecent, sanitizeRecent } from './recentColors';

const isColor = (text: string) => /^#[0-9a-f]{6}([0-9a-f]{2})?$/.test(text);

beforeEach(() => localStorage.clear());

it('reads only an array of colour texts, without repeats, at most 8', () => {
  expect(sanitizeRecent(null, isColor)).toEqual([]);
  expect(sanitizeRecent('{"a":1}', isColor)).toEqual([]);
  expect(sanitizeRecent('not json', isColor)).toEqual([]);
  expect(sanitizeRecent('["#000000", 3, "nope", "#000000", "#ffffff"]', isColor)).toEqual(['#000000', '#ffffff']);
  const ten = Array.from({ length: 10 }, (_, i) => `#00000${i}`);
  expect(sanitizeRecent(JSON.stringify(ten), isColor)).toEqual(ten.slice(0, 8));
});

it('moves a committed colour to the front and never keeps more than 8', () => {
  let list: string[] = [];
  for (let i = 0; i < 9; i++) list = commitRecent(list, `#00000${i}`);
  expect(list).toHaveLength(8);
  list = commitRecent(list, '#000005');
  expect(list.slice(0, 2)).toEqual(['#000005', '#000008']);
  expect(list.filter((entry) => entry === '#000005')).toHaveLength(1);
  expect(readRecent(isColor)).toEqual(list);
  expect(JSON.parse(localStorage.getItem(RECENT_KEY) ?? '[]')).toEqual(list);
});
