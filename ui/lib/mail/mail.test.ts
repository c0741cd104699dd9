import { describe, expect, it } from 'vitest';
import {
  decodeEncodedWords,
  decodeText,
  formatAddress,
  hasRemoteContent,
  parseAddressList,
  parseHeaderLines,
  parseMailDate,
} from './index';
import lenientCases from '../../../core/lib/codec/tests/base64_lenient.twin.json';
import headerLines from '../../../core/tools/email-reader/tests/header_lines.twin.json';
import { lenientBase64 } from './headers';

const bytes = (...values: number[]) => Uint8Array.from(values);

describe('decodeText', () => {
  it.each([
    ['utf-8 declared', bytes(0x63, 0xc3, 0xa9), '"UTF-8"', 'cé'],
    // Node 20's TextDecoder reads windows-1252 as Latin-1 (0x80-0x9F), so these
    // tables use bytes on which the two agree; browsers decode that range properly.
    ['8-bit text labelled ascii', bytes(0x61, 0xe9), 'us-ascii', 'aé'],
    ['a known label, leniently', bytes(0xe9), 'iso-8859-1', 'é'],
    ['koi8-r', bytes(0xf0, 0xd2, 0xc9), 'koi8-r', 'При'],
    ['unknown label: strict UTF-8', bytes(0xc3, 0xa9), 'x-unknown', 'é'],
    ['unknown label, not UTF-8: windows-1252', bytes(0x63, 0x61, 0x66, 0xe9), 'x-unknown', 'café'],
    ['no charset, not UTF-8', bytes(0xe9, 0xe8), undefined, 'éè'],
    ['no charset, UTF-8', bytes(0xe2, 0x82, 0xac), '', '€'],
  ])('%s', (_, input, charset, expected) => {
    expect(decodeText(input, charset)).toBe(expected);
  });
});

describe('decodeEncodedWords', () => {
  it.each([
    ['B word', '=?UTF-8?B?w6k=?=', 'é'],
    ['Q word with underscores', '=?iso-8859-1?q?caf=E9_cr=E8me?=', 'café crème'],
    // One UTF-8 character (€ = E2 82 AC) split between two adjacent words.
    ['a character split across words', '=?UTF-8?B?4oI=?= =?UTF-8?B?rA==?=', '€'],
    ['lenient Base64 without padding, URL-safe', '=?utf-8?b?w6k?= and =?utf-8?b?-_8?=', 'é and \ufffd\ufffd'],
    ['text between words kept', 'Re: =?utf-8?q?caf=C3=A9?= today', 'Re: café today'],
    ['language suffix', '=?utf-8*en?q?hi?=', 'hi'],
    ['different charsets stay apart', '=?iso-8859-1?q?=E9?= =?utf-8?q?=C3=A9?=', 'éé'],
    ['not a word', 'a =? b ?= c', 'a =? b ?= c'],
  ])('%s', (_, input, expected) => {
    expect(decodeEncodedWords(input)).toBe(expected);
  });
});

// The Email Reader's core (core/tools/email-reader/mime.cpp, core/lib/codec/base64.cpp)
// runs the same tables.
describe('parseHeaderLines', () => {
  it.each(headerLines.lines)('reads $text', ({ text, headers }) => {
    expect(parseHeaderLines(text).map(({ name, value }) => [name, value])).toEqual(headers);
  });
});

describe('lenient Base64 of encoded words', () => {
  it.each(lenientCases.decodes)('decodes $text', ({ text, bytes }) => {
    expect(Buffer.from(lenientBase64(text)).toString('hex')).toBe(bytes);
  });
});

describe('parseAddressList', () => {
  it.each([
    ['name and address', 'Ann Example <ann@example.com>', [{ name: 'Ann Example', address: 'ann@example.com' }]],
    [
      'quoted names with commas and escapes',
      '"Doe, John \\"JD\\"" <jd@example.com>, bob@example.com',
      [
        { name: 'Doe, John "JD"', address: 'jd@example.com' },
        { name: '', address: 'bob@example.com' },
      ],
    ],
    ['encoded display name', '=?utf-8?q?Ren=C3=A9?= <r@example.com>', [{ name: 'René', address: 'r@example.com' }]],
    ['comment dropped', 'ann@example.com (Ann, at work)', [{ name: '', address: 'ann@example.com' }]],
    [
      'group keeps its members',
      'Team: a@example.com, B <b@example.com>;, c@example.com',
      [
        { name: '', address: 'a@example.com' },
        { name: 'B', address: 'b@example.com' },
        { name: '', address: 'c@example.com' },
      ],
    ],
    ['empty pieces and empty group', ' , undisclosed-recipients:;', []],
  ])('%s', (_, input, expected) => {
    expect(parseAddressList(input)).toEqual(expected);
  });

  it('formats either part alone or both', () => {
    expect(formatAddress({ name: 'Ann', address: 'a@x' })).toBe('Ann <a@x>');
    expect(formatAddress({ name: '', address: 'a@x' })).toBe('a@x');
    expect(formatAddress({ name: 'Ann', address: '' })).toBe('Ann');
  });
});

describe('parseMailDate', () => {
  it.each([
    ['Tue, 1 Oct 2024 10:00:00 +0000', '2024-10-01T10:00:00.000Z'],
    ['Tue, 01 Oct 2024 12:30:05 +0230 (CEST)', '2024-10-01T10:00:05.000Z'],
    ['1 Oct 2024 05:00 EST', '2024-10-01T10:00:00.000Z'],
    ['Tue, 1 Oct 24 10:00:00 GMT', '2024-10-01T10:00:00.000Z'],
    ['Fri, 31 Dec 99 23:59:59 -0000', '1999-12-31T23:59:59.000Z'],
    ['Tue,\r\n 1 Oct 2024 10:00:00 (comment) +0000', '2024-10-01T10:00:00.000Z'],
  ])('%s', (input, iso) => {
    expect(parseMailDate(input)?.toISOString()).toBe(iso);
  });

  it.each(['', 'not a date', '32 Foo 2024 10:00 +0000', '1 Oct 2024 25:00:00 +0000'])('%j is none', (input) => {
    expect(parseMailDate(input)).toBeNull();
  });
});

describe('hasRemoteContent', () => {
  it.each([
    ['<img src="https://t.example/p.gif">', true],
    ["<img src='//cdn.example/p.gif'>", true],
    ['<td background=http://x.example/b.png>', true],
    ['<img srcset="a.png 1x, https://x.example/b.png 2x">', true],
    ['<div style="background: url( \'http://x.example/a.png\')">', true],
    ['<img src="cid:logo@x"><a href="https://example.com">link</a>', false],
    ['<img src="data:image/png;base64,AAAA">', false],
  ])('%s', (html, expected) => {
    expect(hasRemoteContent(html)).toBe(expected);
  });
});
