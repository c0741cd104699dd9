import { describe, expect, it } from 'vitest';
import { savingsPercent, savingsText, sizeText } from './display';
import { effectiveFormat, outputName } from './formats';
import { clampSide, resizeTarget, typedSize, DEFAULT_SETTINGS } from './settings';

describe('sizeText', () => {
  it.each([
    [0, '0 Bytes'],
    [1, '1 Bytes'],
    [1023, '1023 Bytes'],
    [1024, '1 KB'],
    [1536, '1.5 KB'],
    [1024 * 1024 - 1, '1024 KB'],
    [1024 * 1024, '1 MB'],
    [1572864, '1.5 MB'],
    [1234567, '1.18 MB'],
    [1024 ** 3, '1 GB'],
    [5 * 1024 ** 4, '5120 GB'],
  ])('%d -> %s', (bytes, text) => expect(sizeText(bytes)).toBe(text));
});

describe('savings', () => {
  it.each([
    [1000, 500, 50, '50% smaller'],
    // Math.round ties go up: 0.5 -> 1, -0.5 -> -0 (shown as smaller), -1.5 -> -1.
    [200, 199, 1, '1% smaller'],
    [200, 201, -0, '0% smaller'],
    [200, 203, -1, '1% larger'],
    [100, 250, -150, '150% larger'],
    [0, 10, 0, '0% smaller'],
  ])('%d -> %d is %d', (before, after, percent, text) => {
    expect(savingsPercent(before, after)).toBe(percent);
    expect(savingsText(savingsPercent(before, after))).toBe(text);
  });
});

describe('formats and names', () => {
  it.each([
    ['original', 'image/jpg', 'jpeg'],
    ['original', 'image/png', 'png'],
    ['original', 'image/gif', null],
    ['avif', 'image/gif', 'avif'],
  ] as const)('%s of %s is %s', (choice, type, format) => expect(effectiveFormat(choice, type)).toBe(format));

  it.each([
    ['photo.png', 'jpeg', 'photo.jpg'],
    ['archive.tar.png', 'webp', 'archive.tar.webp'],
    ['noext', 'avif', 'noext.avif'],
    ['.hidden', 'png', '.hidden.png'],
  ] as const)('%s as %s is %s', (name, format, out) => expect(outputName(name, format)).toBe(out));
});

describe('resize fields', () => {
  it.each([
    [0, 1],
    [10.5, 11],
    [99999, 16384],
    [Number.NaN, 1],
  ])('side %d is held to %d', (value, side) => expect(clampSide(value)).toBe(side));

  it('uses the custom size only when both sides are set, else the percent of the source', () => {
    const resize = { ...DEFAULT_SETTINGS.resize, percent: 33.33 };
    expect(resizeTarget(resize, 3000, 2000)).toEqual({ width: 1000, height: 667 });
    expect(resizeTarget({ ...resize, width: 640 }, 3000, 2000)).toEqual({ width: 1000, height: 667 });
    expect(resizeTarget({ ...resize, width: 640.4, height: 20000 }, 3000, 2000)).toEqual({ width: 640, height: 16384 });
  });

  it('derives the other side from the source aspect, or keeps the shown one', () => {
    const source = { width: 4000, height: 3000 };
    const shown = { width: 2000, height: 1500 };
    expect(typedSize('width', '800', source, shown, true)).toEqual({ width: 800, height: 600 });
    expect(typedSize('height', '300.6', source, shown, true)).toEqual({ width: 401, height: 301 });
    expect(typedSize('width', '800', source, shown, false)).toEqual({ width: 800, height: 1500 });
    expect(typedSize('width', 'abc', source, shown, false)).toEqual({ width: 1, height: 1500 });
    expect(typedSize('width', '  ', source, shown, true)).toBeNull();
  });
});
