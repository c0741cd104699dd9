// The signing algorithms the tool offers and how each maps to the platform's.
import type { HashName, KeyAlgorithmParams } from '../../lib/keys';

export const ALGORITHMS = [
  'HS256',
  'HS384',
  'HS512',
  'RS256',
  'RS384',
  'RS512',
  'PS256',
  'PS384',
  'PS512',
  'ES256',
  'ES384',
  'ES512',
  'EdDSA',
] as const;

export type Family = 'hmac' | 'rsa' | 'pss' | 'ec' | 'ed';

const PREFIX_FAMILY: Record<string, Family> = { HS: 'hmac', RS: 'rsa', PS: 'pss', ES: 'ec' };

/** The family of an algorithm name; null for any other name (a missing alg too). */
export function familyOf(alg: string): Family | null {
  if (alg === 'EdDSA' || alg === 'Ed25519') return 'ed';
  const match = /^(HS|RS|PS|ES)(256|384|512)$/.exec(alg);
  return match ? PREFIX_FAMILY[match[1]] : null;
}

export function isAsymmetric(alg: string): boolean {
  const family = familyOf(alg);
  return family !== null && family !== 'hmac';
}

/** The JWK kty that fits an asymmetric family. */
export const FAMILY_KTY: Record<Exclude<Family, 'hmac'>, string> = { rsa: 'RSA', pss: 'RSA', ec: 'EC', ed: 'OKP' };

const CURVES = { '256': 'P-256', '384': 'P-384', '512': 'P-521' } as const;

/** What a key for `alg` (which must have a family) is imported as. */
export function keyParams(alg: string): KeyAlgorithmParams {
  const family = familyOf(alg);
  const bits = alg.slice(2) as '256' | '384' | '512';
  const hash = `SHA-${bits}` as HashName;
  switch (family) {
    case 'hmac':
      return { name: 'HMAC', hash };
    case 'rsa':
      return { name: 'RSASSA-PKCS1-v1_5', hash };
    case 'pss':
      return { name: 'RSA-PSS', hash };
    case 'ec':
      return { name: 'ECDSA', namedCurve: CURVES[bits], hash };
    default:
      return { name: 'Ed25519' };
  }
}

/** The header's alg when it is text, else empty. */
export function headerAlg(header: unknown): string {
  const alg = (header as { alg?: unknown } | null)?.alg;
  return typeof alg === 'string' ? alg : '';
}
