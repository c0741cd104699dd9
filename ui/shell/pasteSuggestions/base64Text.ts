// The Base64 readings the recognisers share: Base64url decoding to one character per
// byte, and the compressed-data and Base64-text rules built on it.

const BASE64_ANY = /^[A-Za-z0-9+/_-]+={0,2}$/;

/** Base64url-tolerant decoding, one character per byte; null when it is not Base64. */
export function decodeBase64Url(text: string): string | null {
  const standard = text.replace(/-/g, '+').replace(/_/g, '/');
  const padded = standard + '='.repeat((4 - (standard.length % 4)) % 4);
  try {
    return atob(padded);
  } catch {
    return null;
  }
}

/** "GZIP data", "zlib data", or null. Whitespace (line-wrapped Base64) is ignored. */
export function compressedDataLabel(text: string): 'GZIP data' | 'zlib data' | null {
  const compact = text.replace(/\s+/g, '');
  if (compact.length < 20 || !BASE64_ANY.test(compact)) return null;
  if (compact.startsWith('H4sI') || compact.startsWith('SDRzS')) return 'GZIP data';
  const head = decodeBase64Url(compact.slice(0, 4));
  if (head === null || head.length < 2) return null;
  // The zlib header check: method 8 with a 32 KiB window, and the two bytes a multiple of 31.
  return head.charCodeAt(0) === 0x78 && (0x7800 + head.charCodeAt(1)) % 31 === 0 ? 'zlib data' : null;
}

function isPrintableByte(code: number): boolean {
  return code === 9 || code === 10 || code === 13 || (code >= 32 && code <= 126);
}

/** Base64 whose decoded bytes read as text (more than 90 % printable). */
export function isBase64Text(text: string): boolean {
  if (text.length < 16 || text.length % 4 === 1 || !BASE64_ANY.test(text)) return false;
  // Hex digests and plain words are Base64 characters too, but are not meant as Base64.
  if (/^[0-9a-f]+$/i.test(text) || /^[a-z]+$/i.test(text)) return false;
  const bytes = decodeBase64Url(text);
  if (bytes === null || bytes.length === 0) return false;
  let printable = 0;
  for (let i = 0; i < bytes.length; i++) if (isPrintableByte(bytes.charCodeAt(i))) printable++;
  return printable > bytes.length * 0.9;
}

/** Three dot-separated parts whose first decodes to a JSON object with "alg". */
export function isJwt(text: string): boolean {
  const parts = text.split('.');
  if (parts.length !== 3 || !/^[\w-]+$/.test(parts[0]) || !/^[\w-]*$/.test(parts[1])) return false;
  const header = decodeBase64Url(parts[0]);
  if (header === null) return false;
  try {
    const value: unknown = JSON.parse(header);
    return typeof value === 'object' && value !== null && !Array.isArray(value) && Object.hasOwn(value, 'alg');
  } catch {
    return false;
  }
}
