import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../core/loadCore';
import { loadNodeCore } from '../core/nodeTestCore';
import { readRtfBody } from './rtfBody';

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

const PRESET_LENGTH = 207;

// The header's CRC: CRC-32's reflected table, starting from 0, no final inversion.
function crc(bytes: Uint8Array): number {
  let value = 0;
  for (const byte of bytes) {
    value ^= byte;
    for (let bit = 0; bit < 8; bit += 1) value = value & 1 ? (value >>> 1) ^ 0xedb88320 : value >>> 1;
  }
  return value >>> 0;
}

// Compressed RTF with literals only, closed by the end marker (a reference to the write position).
function compress(rtf: string): Uint8Array {
  const text = Uint8Array.from(rtf, (c) => c.charCodeAt(0));
  const data: number[] = [];
  const count = text.length + 1;
  for (let group = 0; group < count; group += 8) {
    const control = data.length;
    data.push(0);
    for (let i = group; i < Math.min(count, group + 8); i += 1) {
      if (i < text.length) {
        data.push(text[i]);
      } else {
        data[control] |= 1 << (i - group);
        const end = ((PRESET_LENGTH + text.length) % 4096) << 4;
        data.push(end >> 8, end & 0xff);
      }
    }
  }
  const out = new Uint8Array(16 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length + 12, true);
  view.setUint32(4, text.length, true);
  out.set([0x4c, 0x5a, 0x46, 0x75], 8); // "LZFu"
  out.set(data, 16);
  view.setUint32(12, crc(out.subarray(16)), true);
  return out;
}

describe('readRtfBody', () => {
  it('decodes each run of an HTML body with its own code page', () => {
    const rtf =
      '{\\rtf1\\ansi\\ansicpg1251\\fromhtml1 \\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}' +
      '{\\f1\\fnil\\fcharset161 Greek;}}{\\*\\htmltag84 <p>}\\htmlrtf {\\b junk}\\htmlrtf0 ' +
      "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 {\\f1\\'e1}\\u8364 ?\\u-10240 ?{\\*\\htmltag92 </p>}}";
    expect(readRtfBody(core, compress(rtf))).toEqual({ kind: 'html', text: '<p>Привет α€\ud800</p>' });
  });

  it('reads a text body and tells plain RTF apart', () => {
    expect(readRtfBody(core, compress('{\\rtf1\\ansi\\fromtext Line\\par \\ldblquote two\\rdblquote}'))).toEqual({
      kind: 'text',
      text: 'Line\r\n“two”',
    });
    expect(readRtfBody(core, compress('{\\rtf1\\ansi\\deff0 Just RTF\\par}'))).toEqual({ kind: 'none', text: '' });
  });

  it('answers a damaged body with its message', () => {
    const damaged = compress('{\\rtf1\\fromtext text}');
    damaged[20] ^= 1;
    expect(readRtfBody(core, damaged)).toEqual({ error: 'The RTF body is damaged.' });
    expect(readRtfBody(core, damaged.subarray(0, 10))).toEqual({ error: 'The RTF body is too short.' });
    expect(readRtfBody(core, compress(`{\\rtf1\\fromtext ${'{'.repeat(5000)}`))).toEqual({
      error: 'The Rich Text (RTF) body is damaged.',
    });
  });
});
