// The engine's own Base64 (Uint8Array.prototype.toBase64 and Uint8Array.fromBase64),
// several times faster than any encoder written in JavaScript or WebAssembly. The
// engine's decoder is stricter than ours (one alphabet at a time, ASCII whitespace
// only), so the text is checked and normalised here first, by the same rules the
// core's decoder applies.
import { BASE64_EMPTY, BASE64_FORMAT, type CodecResult } from './messages';

type Alphabet = 'base64' | 'base64url';

interface NativeUint8Array extends Uint8Array {
  toBase64(options?: { alphabet?: Alphabet; omitPadding?: boolean }): string;
}

interface NativeUint8ArrayConstructor {
  fromBase64(text: string, options?: { alphabet?: Alphabet; lastChunkHandling?: 'loose' | 'strict' }): Uint8Array;
}

export interface NativeBase64 {
  encode(bytes: Uint8Array, urlSafe: boolean): string;
  decode(text: string): CodecResult<Uint8Array>;
}

/** The engine's Base64, or null where the engine has none. */
export function nativeBase64(): NativeBase64 | null {
  const prototype = Uint8Array.prototype as Partial<NativeUint8Array>;
  const constructor = Uint8Array as unknown as Partial<NativeUint8ArrayConstructor>;
  if (typeof prototype.toBase64 !== 'function' || typeof constructor.fromBase64 !== 'function') return null;
  const fromBase64 = constructor.fromBase64.bind(Uint8Array);
  return {
    encode: (bytes, urlSafe) =>
      (bytes as NativeUint8Array).toBase64(urlSafe ? { alphabet: 'base64url', omitPadding: true } : undefined),
    decode: (text) => decodeWith(fromBase64, text),
  };
}

const WHITESPACE = /\s+/g; // the JavaScript set, as trim() removes it
const SHAPE = /^[A-Za-z0-9+/_-]*={0,2}$/;

function decodeWith(fromBase64: NativeUint8ArrayConstructor['fromBase64'], text: string): CodecResult<Uint8Array> {
  if (text.trim() === '') return { ok: false, error: BASE64_EMPTY };
  let data = text.replace(WHITESPACE, '');
  if (!SHAPE.test(data)) return { ok: false, error: BASE64_FORMAT };
  data = data.replace(/(?<!=)=+$/, '');
  if (data.length % 4 === 1) return { ok: false, error: BASE64_FORMAT };
  // One alphabet as it stands; both mixed are mapped to the standard one.
  const urlSafe = /[-_]/.test(data);
  const alphabet: Alphabet = urlSafe && /[+/]/.test(data) ? 'base64' : urlSafe ? 'base64url' : 'base64';
  if (urlSafe && alphabet === 'base64') data = data.replace(/-/g, '+').replace(/_/g, '/');
  try {
    // "loose" decodes a last group of 2 or 3 characters and ignores its spare bits.
    return { ok: true, value: fromBase64(data, { alphabet, lastChunkHandling: 'loose' }) };
  } catch {
    return { ok: false, error: BASE64_FORMAT };
  }
}
