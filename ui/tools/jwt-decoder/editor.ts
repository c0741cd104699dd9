// The Encode editors' helpers: reading the header and payload texts, the header
// rewritten for a chosen algorithm, fresh iat and exp, and the starting texts.

export type ObjectReading = { ok: true; value: Record<string, unknown> } | { ok: false; message: string };

function asObject(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

export function readObject(text: string, which: 'Header' | 'Payload'): ObjectReading {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch (error) {
    return { ok: false, message: `${which} is not valid JSON: ${error instanceof Error ? error.message : String(error)}` };
  }
  const object = asObject(value);
  return object ? { ok: true, value: object } : { ok: false, message: `${which} must be a JSON object.` };
}

function parsedObject(text: string): Record<string, unknown> | null {
  try {
    return asObject(JSON.parse(text));
  } catch {
    return null;
  }
}

/** The header with `alg` first and its other members after it; invalid text starts from {"typ":"JWT"}. */
export function headerWithAlgorithm(headerText: string, alg: string): string {
  const rest: Record<string, unknown> = { ...(parsedObject(headerText) ?? { typ: 'JWT' }) };
  delete rest.alg;
  return JSON.stringify({ alg, ...rest }, null, 2);
}

/** iat now, nbf now when present, exp now + the old lifetime (else one hour); unchanged when not an object. */
export function refreshTimes(payloadText: string, nowSeconds: number): string {
  const payload = parsedObject(payloadText);
  if (!payload) return payloadText;
  const { iat, exp } = payload;
  const lifetime = typeof iat === 'number' && typeof exp === 'number' && exp > iat ? exp - iat : 3600;
  payload.iat = nowSeconds;
  if ('nbf' in payload) payload.nbf = nowSeconds;
  payload.exp = nowSeconds + lifetime;
  return JSON.stringify(payload, null, 2);
}

export const DEFAULT_HEADER = JSON.stringify({ alg: 'HS256', typ: 'JWT' }, null, 2);

export function defaultPayload(nowSeconds: number): string {
  return JSON.stringify({ sub: '1234567890', name: 'Jane Doe', iat: nowSeconds, exp: nowSeconds + 3600 }, null, 2);
}

export function nowInSeconds(): number {
  return Math.floor(Date.now() / 1000);
}
