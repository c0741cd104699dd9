// Generated and hostile header text for the header readers: they never throw, they end
// within the bound on 200,000 characters, and what the writers (an address's text, an
// encoded word) produce reads back as it was.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText, GENEROUS_BOUND_MS, HOSTILE_LENGTH, longHostileTexts, timed } from '../testing/hostileInput';
import {
  decodeEncodedWords,
  formatAddress,
  hasRemoteContent,
  parseAddressList,
  parseHeaderLines,
  parseMailDate,
  removeComments,
  splitOutside,
} from './headers';

const READERS: [string, (text: string) => unknown][] = [
  ['parseHeaderLines', parseHeaderLines],
  ['decodeEncodedWords', decodeEncodedWords],
  ['parseAddressList', parseAddressList],
  ['removeComments', removeComments],
  ['splitOutside', (text) => splitOutside(text, ',')],
  ['parseMailDate', parseMailDate],
  ['hasRemoteContent', hasRemoteContent],
];
const MARKS = ['=?utf-8?B?', '=?utf-8?Q?=', '=?', '?=', '(', '"', '<', 'a@b, ', 'Received: ', ' x', 'src=', 'srcset="/', 'url( ', '\\'];

const base64OfUtf8 = (text: string) => btoa(String.fromCharCode(...new TextEncoder().encode(text)));
const wellFormed = fc.string({ unit: 'grapheme', maxLength: 40 });

describe('mail header readers', () => {
  it.each(READERS)('%s never throws on generated text', (_name, read) => {
    fc.assert(fc.property(anyHostileText(), (text) => void read(text)), { numRuns: 200 });
  });

  it.each(READERS)('%s ends within the bound on 200,000 characters', (name, read) => {
    for (const { name: input, text } of longHostileTexts(MARKS).filter((_, index) => index % 2 === 0)) {
      expect(timed(() => read(text)), `${name} on ${input}`).toBeLessThan(GENEROUS_BOUND_MS);
    }
    expect(HOSTILE_LENGTH).toBe(200_000);
  }, 120_000);

  it('a base64 encoded word decodes to the text it encodes, and adjacent words join', () => {
    fc.assert(
      fc.property(wellFormed, wellFormed, (first, second) => {
        const words = `=?UTF-8?B?${base64OfUtf8(first)}?= =?utf-8?b?${base64OfUtf8(second)}?=`;
        expect(decodeEncodedWords(words)).toBe(first + second);
      }),
      { numRuns: 200 },
    );
  });

  it('a formatted address reads back as the same name and address', () => {
    const word = fc.stringMatching(/^[A-Za-z0-9][A-Za-z0-9.'-]{0,12}$/);
    const address = fc.tuple(word, word).map(([local, domain]) => `${local}@${domain}.example`);
    const name = fc.array(word, { maxLength: 3 }).map((words) => words.join(' '));
    fc.assert(
      fc.property(fc.array(fc.record({ name, address }), { minLength: 1, maxLength: 4 }), (list) => {
        expect(parseAddressList(list.map(formatAddress).join(', '))).toEqual(list);
      }),
      { numRuns: 200 },
    );
  });

  it('a date written in the header form reads back as the same instant', () => {
    const instant = fc.integer({ min: Date.UTC(1970, 0, 1) / 1000, max: Date.UTC(2099, 11, 31) / 1000 }).map((seconds) => new Date(seconds * 1000));
    fc.assert(fc.property(instant, (date) => {
      expect(parseMailDate(date.toUTCString().replace("GMT", "+0000"))?.getTime()).toBe(date.getTime());
    }), {
      numRuns: 200,
    });
  });
});
