// The byte codecs over the real core module (built for the browser, loaded here with
// its bytes handed over) and over the engine's own Base64 where Node has it. The
// browser runs of both engines are in tests/e2e/base64.e2e.ts.
import { randomBytes } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../core/loadCore';
import { createByteCodec, type ByteCodec } from './byteCodec';
import { BASE32_DECODE_CASES, BASE64_DECODE_CASES, latin1, type DecodeOutcome } from './decodeCases';
import { dataUrlPrefix, parseDataUrl } from './dataUrl';
import mimeTable from '../../../core/lib/codec/tests/mime_sniff.twin.json';
import { extensionForMime, sniffMimeType } from './mime';
import { nativeBase64 } from './nativeBase64';
import type { CodecResult } from './messages';
import { loadNodeCore } from '../core/nodeTestCore';

const outcome = (result: CodecResult<Uint8Array>): DecodeOutcome =>
  result.ok ? { text: latin1(result.value) } : { error: result.error };

const bytesOf = (text: string) => Uint8Array.from(text, (c) => c.charCodeAt(0));

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

const engines: { name: string; make: () => ByteCodec; available: boolean }[] = [
  { name: 'core', make: () => createByteCodec(core, null), available: true },
  { name: 'native', make: () => createByteCodec(core, nativeBase64()), available: nativeBase64() !== null },
];

describe.each(engines)('Base64 through the $name engine', ({ make, available }) => {
  it.skipIf(!available)('encodes the RFC 4648 vectors, standard and URL-safe', () => {
    const codec = make();
    const vectors: [string, string, string][] = [
      ['', '', ''],
      ['f', 'Zg==', 'Zg'],
      ['fo', 'Zm8=', 'Zm8'],
      ['foo', 'Zm9v', 'Zm9v'],
      ['foobar', 'Zm9vYmFy', 'Zm9vYmFy'],
      ['??>', 'Pz8+', 'Pz8-'],
      ['?', 'Pw==', 'Pw'],
    ];
    for (const [bytes, standard, urlSafe] of vectors) {
      expect(codec.encodeBase64(bytesOf(bytes))).toBe(standard);
      expect(codec.encodeBase64(bytesOf(bytes), { urlSafe: true })).toBe(urlSafe);
    }
    expect(codec.encodeBase64(new TextEncoder().encode('é'))).toBe('w6k=');
    expect(codec.toDataUrl(bytesOf('Hi'), '')).toBe('data:application/octet-stream;base64,SGk=');
  });

  it.skipIf(!available)('decodes and refuses with the same messages', () => {
    const codec = make();
    for (const { input, want } of BASE64_DECODE_CASES) expect(outcome(codec.decodeBase64(input)), JSON.stringify(input)).toEqual(want);
  });

  it.skipIf(!available)('agrees with an independent encoder on a megabyte of random bytes', () => {
    const codec = make();
    const bytes = new Uint8Array(randomBytes(1 << 20 | 2));
    const reference = Buffer.from(bytes).toString('base64');
    expect(codec.encodeBase64(bytes)).toBe(reference);
    expect(codec.encodeBase64(bytes, { urlSafe: true })).toBe(Buffer.from(bytes).toString('base64url'));
    const wrapped = reference.replace(/.{76}/g, '$&\r\n');
    const back = codec.decodeBase64(wrapped);
    expect(back.ok && Buffer.from(back.value).equals(Buffer.from(bytes))).toBe(true);
  });
});

describe('Base32 and hex (core)', () => {
  it('decodes and names the character and place it cannot read', () => {
    const codec = createByteCodec(core, null);
    for (const { input, hex, want } of BASE32_DECODE_CASES) {
      expect(outcome(codec.decodeBase32(input, { hex })), JSON.stringify(input)).toEqual(want);
    }
  });

  it('encodes with either alphabet, with or without padding', () => {
    const codec = createByteCodec(core, null);
    expect(codec.encodeBase32(bytesOf('f'))).toBe('MY======');
    expect(codec.encodeBase32(bytesOf('f'), { padding: false })).toBe('MY');
    expect(codec.encodeBase32(bytesOf('f'), { hex: true })).toBe('CO======');
    expect(codec.encodeBase32(bytesOf('foobar'), { hex: true, padding: false })).toBe('CPNMUOJ1E8');
    expect(codec.toHex(bytesOf('\x00\x0f\xa0\xff'))).toBe('000fa0ff');
  });
});

describe('data URLs', () => {
  it('finds the type and the payload, or nothing', () => {
    const cases: [string, ReturnType<typeof parseDataUrl>][] = [
      ['data:text/plain;charset=utf-8;base64,SGk=', { mimeType: 'text/plain', base64: 'SGk=' }],
      ['  \nDATA:image/PNG;BASE64,\n iVBO\nRw== \n', { mimeType: 'image/PNG', base64: 'iVBO\nRw==' }],
      ['data:;base64,AA', { mimeType: 'application/octet-stream', base64: 'AA' }],
      ['data:image/png;base64,', { mimeType: 'image/png', base64: '' }],
      ['data:text/plain,SGk=', null],
      ['data:text/plain;base64', null],
      ['xdata:text/plain;base64,SGk=', null],
      ['SGk=', null],
    ];
    for (const [text, want] of cases) expect(parseDataUrl(text), text).toEqual(want);
    expect(dataUrlPrefix('')).toBe('data:application/octet-stream;base64,');
  });
});

describe('file types', () => {
  // The command line sniffs in the core (core/lib/codec/mime.cpp) and runs the same table.
  it.each(mimeTable.sniffs)('sniffs $bytes as $type', ({ bytes, type }) => {
    expect(sniffMimeType(Uint8Array.from(bytes.match(/../g) ?? [], (pair) => parseInt(pair, 16)))).toBe(type);
  });

  it('maps types to extensions', () => {
    expect(['IMAGE/JPEG', 'text/plain', 'image/svg+xml', 'application/x-unknown', '', 'toString'].map(extensionForMime)).toEqual([
      'jpg',
      'txt',
      'svg',
      'bin',
      'bin',
      'bin',
    ]);
  });
});
