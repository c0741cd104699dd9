import { unzipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { uniqueNames, zipFiles } from './zipFiles';

describe('uniqueNames', () => {
  it.each([
    [['photo.webp', 'photo.webp', 'photo.webp'], ['photo.webp', 'photo-2.webp', 'photo-3.webp']],
    [['a.b.png', 'a.b.png'], ['a.b.png', 'a.b-2.png']],
    [['README', 'README'], ['README', 'README-2']],
    // A later file already named like a renamed one is not overwritten.
    [['x.png', 'x.png', 'x-2.png'], ['x.png', 'x-2.png', 'x-2-2.png']],
    [['x-2.png', 'x.png', 'x.png'], ['x-2.png', 'x.png', 'x-3.png']],
  ])('%j -> %j', (names, expected) => {
    expect(uniqueNames(names)).toEqual(expected);
  });
});

it('stores every entry under its unique name, read back byte for byte', () => {
  const first = new Uint8Array(5000).fill(7);
  const second = new Uint8Array([1, 2, 3]);
  const archive = zipFiles([
    { name: 'photo.webp', bytes: first },
    { name: 'photo.webp', bytes: second },
  ]);
  const files = unzipSync(archive);
  expect(Object.keys(files)).toEqual(['photo.webp', 'photo-2.webp']);
  expect(files['photo.webp']).toEqual(first);
  expect(files['photo-2.webp']).toEqual(second);
  // Deflated, not stored: the repetitive entry shrinks.
  expect(archive.length).toBeLessThan(1000);
});

it('stores entries uncompressed when asked', () => {
  const bytes = new Uint8Array(5000).fill(7);
  const archive = zipFiles([{ name: 'page-01.pdf', bytes }], { store: true });
  expect(unzipSync(archive)['page-01.pdf']).toEqual(bytes);
  expect(archive.length).toBeGreaterThan(5000);
  // Compression method 0 (stored) in the local file header.
  expect(new DataView(archive.buffer, archive.byteOffset).getUint16(8, true)).toBe(0);
});
