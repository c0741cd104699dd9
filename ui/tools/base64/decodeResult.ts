// What the decode direction shows, worked out from the input: the bytes of Base32,
// of a Base64 data URL's payload or of plain Base64, then their text when they are
// UTF-8, else (up to 64 KiB) their hexadecimal.
import { BASE64_FORMAT, parseDataUrl, type ByteCodec } from '../../lib/base64';

export type Encoding = 'base64' | 'base32';

/** Undecodable bytes beyond this are not shown as hex; the user is pointed to Save as file. */
export const HEX_LIMIT = 64 * 1024;

export type DecodedInput = { ok: true; bytes: Uint8Array; mimeType: string | null } | { ok: false; error: string };

export interface DecodeResult {
  text: string;
  hex: string;
  bytes: number;
  binary: boolean;
  error: string;
}

const BASE32_FORMAT = 'Invalid Base32 format';

export function decodeInput(codec: ByteCodec, input: string, encoding: Encoding, hexAlphabet: boolean): DecodedInput {
  if (encoding === 'base32') {
    const result = codec.decodeBase32(input, { hex: hexAlphabet });
    return result.ok ? { ok: true, bytes: result.value, mimeType: null } : { ok: false, error: result.error || BASE32_FORMAT };
  }
  const dataUrl = parseDataUrl(input);
  const result = codec.decodeBase64(dataUrl ? dataUrl.base64 : input);
  if (!result.ok) return { ok: false, error: result.error || BASE64_FORMAT };
  return { ok: true, bytes: result.value, mimeType: dataUrl ? dataUrl.mimeType : null };
}

// Strict: any malformed sequence fails; a leading byte-order mark is dropped.
const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

export function decodeResult(codec: ByteCodec, decoded: DecodedInput): DecodeResult {
  if (!decoded.ok) return { text: '', hex: '', bytes: 0, binary: false, error: decoded.error };
  const { bytes } = decoded;
  try {
    return { text: strictUtf8.decode(bytes), hex: '', bytes: bytes.length, binary: false, error: '' };
  } catch {
    const hex = bytes.length <= HEX_LIMIT ? codec.toHex(bytes) : '';
    return { text: '', hex, bytes: bytes.length, binary: true, error: '' };
  }
}
