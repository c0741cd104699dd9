import { deflateRawSync, deflateSync, gzipSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import type { StreamFormat } from './compressionCore';
import { inflateWithFflate } from './fallbackInflate';
import { OUTPUT_LIMIT, deflate, inflate, strictText } from './streams';

const PACK: Record<StreamFormat, (bytes: Uint8Array) => Uint8Array> = {
  gzip: (bytes) => gzipSync(bytes),
  deflate: (bytes) => deflateSync(bytes),
  'deflate-raw': (bytes) => deflateRawSync(bytes),
};

// Compressed once: 50 MB of zeros packs into about 50 KB.
const atLimit = gzipSync(new Uint8Array(OUTPUT_LIMIT));
const overLimit = gzipSync(new Uint8Array(OUTPUT_LIMIT + 1));

describe.each([
  ['the engine stream', inflate],
  ['the fallback inflater', (bytes: Uint8Array, format: StreamFormat, limit = OUTPUT_LIMIT) => inflateWithFflate(bytes, format, limit)],
])('%s', (_name, run) => {
  it('takes exactly 50 MB and stops at one byte more', async () => {
    const exact = await run(atLimit, 'gzip');
    expect(exact.ok && exact.output.length).toBe(OUTPUT_LIMIT);
    expect(await run(overLimit, 'gzip')).toEqual({ ok: false, tooLarge: true });
  });

  it.each(['gzip', 'deflate', 'deflate-raw'] as const)('reads %s and refuses the wrong or a cut stream', async (format) => {
    const text = new TextEncoder().encode('hello hello hello');
    const packed = PACK[format](text);
    const read = await run(packed, format);
    expect(read.ok && strictText(read.output)).toBe('hello hello hello');
    expect(await run(packed.subarray(0, packed.length - 4), format)).toEqual({ ok: false, tooLarge: false });
    const other = format === 'gzip' ? 'deflate' : 'gzip';
    expect(await run(packed, other)).toEqual({ ok: false, tooLarge: false });
  });
});

it('compresses with the engine into what zlib reads back', async () => {
  const text = new TextEncoder().encode('some text, some text, some text');
  const packed = await deflate(text, 'gzip');
  expect([packed[0], packed[1]]).toEqual([0x1f, 0x8b]);
  const back = await inflate(packed, 'gzip');
  expect(back.ok && strictText(back.output)).toBe('some text, some text, some text');
});

it('reads only well-formed UTF-8 as text', () => {
  expect(strictText(new Uint8Array([0xc3, 0xa9]))).toBe('é');
  expect(strictText(new Uint8Array([0xc3]))).toBeNull();
  expect(strictText(new Uint8Array([0xff, 0x00]))).toBeNull();
});
