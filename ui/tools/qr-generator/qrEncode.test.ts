import { expect, it } from 'vitest';
import { encodeQr, levelsToTry, MOST_CHARACTERS, tooLongNotice, utf8Length, type Level } from './qrEncode';

it('encodes HELLO at version 1, level M', () => {
  const code = encodeQr('HELLO', 'auto', false);
  expect(code && { n: code.n, level: code.level, version: code.version }).toEqual({ n: 21, level: 'M', version: 1 });
  expect(code?.modules).toHaveLength(21 * 21);
});

it('tries H then Q with a logo, M then L without, or the fixed level alone', () => {
  expect(levelsToTry('auto', true)).toEqual(['H', 'Q']);
  expect(levelsToTry('auto', false)).toEqual(['M', 'L']);
  expect(levelsToTry('Q', true)).toEqual(['Q']);
});

it('drops one level at the capacity edge of multi-byte text', () => {
  // Version 40 holds 2331 bytes at M and 2953 at L; "é" is 2 UTF-8 bytes.
  const atM = 'é'.repeat(1165);
  expect(utf8Length(atM)).toBe(2330);
  expect(encodeQr(atM, 'auto', false)?.level).toBe('M');
  const pastM = 'é'.repeat(1166) + 'xx';
  expect(encodeQr(pastM, 'auto', false)?.level).toBe('L');
  expect(encodeQr(pastM, 'M', false)).toBeNull();
  expect(encodeQr('é'.repeat(1477), 'auto', false)).toBeNull();
  // With a logo: H holds 1273 bytes, Q 1663.
  expect(encodeQr('é'.repeat(700), 'auto', true)?.level).toBe('Q');
  expect(encodeQr('é'.repeat(900), 'auto', true)).toBeNull();
});

it('words the too-long notice for Auto, L and the other fixed levels', () => {
  expect(tooLongNotice('auto')).toBe('This content is too long for a QR code. Shorten it.');
  expect(tooLongNotice('Q')).toBe('This content is too long for a QR code at level Q. Shorten it or choose a lower level.');
  expect(tooLongNotice('L')).toBe('This content is too long for a QR code at level L. Shorten it.');
});

it.each(Object.entries(MOST_CHARACTERS) as [Level, number][])('holds %s digits up to its capacity and refuses one more', (level, most) => {
  expect(encodeQr('7'.repeat(most), level, false)?.version).toBe(40);
  expect(encodeQr('7'.repeat(most + 1), level, false)).toBeNull();
});
