// Base64url as tokens and JWKs carry it, on the engine's own decoder (atob), so a
// failure reads with the engine's message. Synchronous: token decoding needs no
// core module.

/** Either alphabet, missing padding added, surrounding spaces ignored; throws the engine's error. */
export function decodeBase64Url(text: string): Uint8Array {
  let standard = text.trim().replace(/-/g, '+').replace(/_/g, '/');
  if (standard.length % 4 !== 0) standard += '='.repeat(4 - (standard.length % 4));
  const binary = atob(standard);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** Standard Base64 with padding. */
export function encodeBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

/** The URL alphabet without padding. */
export function encodeBase64Url(bytes: Uint8Array): string {
  return encodeBase64(bytes).replace(/\+/g, '-').replace(/\//g, '_').replace(/(?<!=)=+$/, '');
}

const encoder = new TextEncoder();

export function utf8Bytes(text: string): Uint8Array<ArrayBuffer> {
  return encoder.encode(text);
}

/** PEM with 64-character lines and no final line break. */
export function pemWrap(label: string, der: Uint8Array): string {
  const lines = encodeBase64(der).match(/.{1,64}/g) ?? [];
  return [`-----BEGIN ${label}-----`, ...lines, `-----END ${label}-----`].join('\n');
}
