// Bytes of a message to text, the way mail readers settle a declared charset:
// WHATWG labels through TextDecoder, with fallbacks for unknown or absent ones.

const decoders = new Map<string, TextDecoder | null>();

function decoderFor(label: string, fatal: boolean): TextDecoder | null {
  const key = `${fatal ? '!' : ''}${label}`;
  if (!decoders.has(key)) {
    try {
      decoders.set(key, new TextDecoder(label, { fatal }));
    } catch {
      decoders.set(key, null); // an unknown label
    }
  }
  return decoders.get(key) ?? null;
}

/** One character per byte: the last resort, and how headers are first read. */
export function latin1(bytes: Uint8Array): string {
  let out = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    out += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return out;
}

/** The bytes of a one-character-per-byte string. */
export function bytesOfLatin1(text: string): Uint8Array {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

function undeclared(bytes: Uint8Array): string {
  const utf8 = decoderFor('utf-8', true);
  if (utf8) {
    try {
      return utf8.decode(bytes);
    } catch {
      // not UTF-8: read as windows-1252 below
    }
  }
  const western = decoderFor('windows-1252', false);
  return western ? western.decode(bytes) : latin1(bytes);
}

/**
 * Decodes `bytes` with a declared charset: "us-ascii" and "ascii" read as
 * windows-1252 (mail often mislabels 8-bit text as ASCII), another known label
 * leniently; an unknown or missing one as strict UTF-8, then windows-1252.
 */
export function decodeText(bytes: Uint8Array, charset?: string | null): string {
  const label = (charset ?? '').replace(/["'\s]/g, '').toLowerCase();
  if (!label) return undeclared(bytes);
  const known = decoderFor(label === 'us-ascii' || label === 'ascii' ? 'windows-1252' : label, false);
  return known ? known.decode(bytes) : undeclared(bytes);
}
