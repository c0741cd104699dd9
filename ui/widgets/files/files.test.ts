import { describe, expect, it } from 'vitest';
import { byteSourceFromFile, READ_FAILED } from './byteSource';
import { patchFile } from './patchFile';

const file = (length: number) => new File([Uint8Array.from({ length }, (_, i) => i)], 'data.bin', { type: 'application/x-test' });

describe('byteSourceFromFile', () => {
  it.each([
    ['inside the file', 2, 3, [2, 3, 4]],
    ['cut at the end', 8, 5, [8, 9]],
    ['starting at the end', 10, 4, []],
    ['starting past the end', 15, 4, []],
  ])('reads a slice %s', async (_name, offset, length, expected) => {
    const source = byteSourceFromFile(file(10));
    expect(source.size).toBe(10);
    expect(await source.read(offset, length)).toEqual({ ok: true, value: Uint8Array.from(expected) });
  });

  it('gives the reader error, or the plain sentence when the reader has none', async () => {
    const failing = (error: unknown) => {
      const blob = new Blob(['x']);
      blob.slice = () => ({ arrayBuffer: () => Promise.reject(error) }) as unknown as Blob;
      return byteSourceFromFile(blob);
    };
    expect(await failing(new Error('The file went away.')).read(0, 1)).toEqual({ ok: false, error: 'The file went away.' });
    expect(await failing(undefined).read(0, 1)).toEqual({ ok: false, error: READ_FAILED });
  });
});

describe('patchFile', () => {
  it('writes each change in place and keeps the size, name and type', async () => {
    const result = await patchFile(file(8), [
      { offset: 6, bytes: Uint8Array.of(0xee, 0xff) },
      { offset: 1, bytes: Uint8Array.of(0xaa) },
    ]);
    if (!result.ok) throw new Error(result.error);
    expect(new Uint8Array(await result.value.arrayBuffer())).toEqual(Uint8Array.of(0, 0xaa, 2, 3, 4, 5, 0xee, 0xff));
    expect(result.value.name).toBe('data.bin');
    expect(result.value.type).toBe('application/x-test');
    const retyped = await patchFile(file(8), [], 'image/png');
    expect(retyped.ok && retyped.value.type).toBe('image/png');
  });

  it.each([
    ['overlapping changes, given in any order', 20, [{ offset: 12, length: 4 }, { offset: 10, length: 4 }], 'Two changes overlap at byte 12.'],
    ['a change past the end', 20, [{ offset: 16, length: 5 }], 'A change at byte 16 goes past the end of the file.'],
    ['a change before the start', 20, [{ offset: -1, length: 2 }], 'A change at byte -1 starts before the file.'],
  ])('refuses %s', async (_name, size, changes, message) => {
    const result = await patchFile(
      file(size),
      changes.map(({ offset, length }) => ({ offset, bytes: new Uint8Array(length) })),
    );
    expect(result).toEqual({ ok: false, error: message });
  });

  it('accepts changes that touch end to end and one that ends exactly at the end', async () => {
    const result = await patchFile(file(8), [
      { offset: 0, bytes: Uint8Array.of(9, 9) },
      { offset: 2, bytes: Uint8Array.of(8) },
      { offset: 4, bytes: Uint8Array.of(7, 7, 7, 7) },
    ]);
    expect(result.ok && new Uint8Array(await result.value.arrayBuffer())).toEqual(Uint8Array.of(9, 9, 8, 3, 7, 7, 7, 7));
  });
});
