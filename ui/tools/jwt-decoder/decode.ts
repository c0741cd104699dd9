// Splitting and decoding a compact token, with the payload repair for tokens whose
// payload was cut or padded with junk.
import { decodeBase64Url } from '../../lib/keys';

export type DecodedToken =
  | {
      ok: true;
      header: unknown;
      payload: unknown;
      signature: string;
      isValid: true;
      isExpired: boolean;
      /** The three parts of the normalised token. */
      parts: [string, string, string];
    }
  | { ok: false; error: string };

/** Trims, and drops a leading "Authorization:" and "Bearer" (any case). */
export function normalizeToken(text: string): string {
  return text
    .trim()
    .replace(/^(authorization:\s*)?(bearer(\s+|$))?/i, '')
    .trim();
}

const utf8 = new TextDecoder();

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** The text without the run of code units at its end that `drop` picks. */
function dropTrailing(text: string, drop: (code: number) => boolean): string {
  let end = text.length;
  while (end > 0 && drop(text.charCodeAt(end - 1))) end--;
  return text.slice(0, end);
}

const isControl = (code: number) => code <= 0x1f || code === 0x7f;
const isNotPrintableAscii = (code: number) => code < 0x20 || code > 0x7e;

/** Trailing control characters, then trailing non-printable-ASCII ones, off; missing "}" added. */
export function repairPayload(text: string): string {
  let repaired = dropTrailing(dropTrailing(text, isControl), isNotPrintableAscii);
  if (!repaired.endsWith('}')) {
    const missing = (repaired.match(/{/g)?.length ?? 0) - (repaired.match(/}/g)?.length ?? 0);
    if (missing > 0) repaired += '}'.repeat(missing);
  }
  return repaired;
}

function parsePayload(text: string): { ok: true; value: unknown } | { ok: false; message: string } {
  try {
    return { ok: true, value: JSON.parse(text) };
  } catch (first) {
    try {
      return { ok: true, value: JSON.parse(repairPayload(text)) };
    } catch {
      return { ok: false, message: messageOf(first) };
    }
  }
}

/** exp is a number and its time is now or past (the status table's rule). */
export function isExpiredAt(payload: unknown, nowMs: number): boolean {
  const exp = (payload as { exp?: unknown } | null)?.exp;
  return typeof exp === 'number' && Number.isFinite(exp) && exp * 1000 <= nowMs;
}

export function decodeToken(text: string, nowMs: number = Date.now()): DecodedToken {
  const token = normalizeToken(text);
  if (token === '') return { ok: false, error: 'Please enter a JWT token' };
  const parts = token.split('.');
  if (parts.length !== 3) return { ok: false, error: 'Invalid JWT format. Expected 3 parts separated by dots.' };
  let headerText: string;
  let payloadText: string;
  try {
    headerText = utf8.decode(decodeBase64Url(parts[0]));
    payloadText = utf8.decode(decodeBase64Url(parts[1]));
  } catch (error) {
    return { ok: false, error: `Invalid JWT token: Failed to decode base64url: ${messageOf(error)}` };
  }
  let header: unknown;
  try {
    header = JSON.parse(headerText);
  } catch (error) {
    return { ok: false, error: `Invalid JWT token: Failed to parse header JSON: ${messageOf(error)}` };
  }
  const payload = parsePayload(payloadText);
  if (!payload.ok) return { ok: false, error: `Invalid JWT token: Failed to parse payload JSON: ${payload.message}` };
  return {
    ok: true,
    header,
    payload: payload.value,
    signature: parts[2],
    isValid: true,
    isExpired: isExpiredAt(payload.value, nowMs),
    parts: [parts[0], parts[1], parts[2]],
  };
}
