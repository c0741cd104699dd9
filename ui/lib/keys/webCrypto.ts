// The platform's key import and export, shared by the JWT Decoder and the Key
// Pair Generator: algorithm parameters, JWK stripping, and the one message for an
// engine without Ed25519 (older WebKit builds lack it).
import { KeyError } from './keyMaterial';

export type HashName = 'SHA-256' | 'SHA-384' | 'SHA-512';
export type CurveName = 'P-256' | 'P-384' | 'P-521';

/** What a key is imported as. */
export type KeyAlgorithmParams =
  | { name: 'HMAC'; hash: HashName }
  | { name: 'RSASSA-PKCS1-v1_5' | 'RSA-PSS'; hash: HashName }
  | { name: 'ECDSA'; namedCurve: CurveName; hash: HashName }
  | { name: 'Ed25519' };

export const ED25519_UNSUPPORTED = 'This system does not support Ed25519 keys.';

/** Members that say how a key is used rather than what it is. */
const NON_KEY_MEMBERS = ['alg', 'use', 'key_ops', 'ext', 'kid', 'x5c', 'x5t', 'x5t#S256', 'x5u'];
const PRIVATE_MEMBERS = ['d', 'p', 'q', 'dp', 'dq', 'qi', 'oth', 'k'];

/** The JWK without its non-key members, and with `publicOnly` without its private ones. */
export function stripJwk(jwk: JsonWebKey, publicOnly: boolean): JsonWebKey {
  const drop = new Set(publicOnly ? [...NON_KEY_MEMBERS, ...PRIVATE_MEMBERS] : NON_KEY_MEMBERS);
  return Object.fromEntries(Object.entries(jwk).filter(([name]) => !drop.has(name))) as JsonWebKey;
}

/** The parameters of sign() and verify() for a key imported with `params`. */
export function signatureParams(params: KeyAlgorithmParams): AlgorithmIdentifier | RsaPssParams | EcdsaParams {
  switch (params.name) {
    case 'RSA-PSS':
      // The salt is as long as the hash, as JWS requires.
      return { name: 'RSA-PSS', saltLength: Number(params.hash.slice(4)) / 8 };
    case 'ECDSA':
      // WebCrypto's ECDSA signatures are already the fixed-length r‖s form of JWS.
      return { name: 'ECDSA', hash: params.hash };
    default:
      return { name: params.name };
  }
}

let ed25519Support: Promise<boolean> | null = null;

/** Whether the engine can generate and use Ed25519 keys (asked once). */
export function supportsEd25519(): Promise<boolean> {
  ed25519Support ??= crypto.subtle
    .generateKey({ name: 'Ed25519' }, false, ['sign', 'verify'])
    .then(
      () => true,
      () => false,
    );
  return ed25519Support;
}

/** Fails with ED25519_UNSUPPORTED when the key is Ed25519 and the engine lacks it. */
export async function requireAlgorithm(params: KeyAlgorithmParams): Promise<void> {
  if (params.name === 'Ed25519' && !(await supportsEd25519())) throw new KeyError(ED25519_UNSUPPORTED);
}

type KeyData = { format: 'spki' | 'pkcs8' | 'raw'; data: BufferSource } | { format: 'jwk'; data: JsonWebKey };

/**
 * Imports a key; an engine without Ed25519 fails with ED25519_UNSUPPORTED, any other
 * failure with `otherwise` (a key error) or, without it, the platform's own error.
 */
export async function importKey(
  key: KeyData,
  params: KeyAlgorithmParams,
  usages: KeyUsage[],
  extractable: boolean,
  otherwise?: string,
): Promise<CryptoKey> {
  await requireAlgorithm(params);
  try {
    if (key.format === 'jwk') return await crypto.subtle.importKey('jwk', key.data, params, extractable, usages);
    return await crypto.subtle.importKey(key.format, key.data, params, extractable, usages);
  } catch (error) {
    if (otherwise === undefined) throw error;
    console.error('Failed to import the key:', error);
    throw new KeyError(otherwise);
  }
}

/** The public half of an extractable private key, as a public key for verifying. */
export async function publicKeyOf(privateKey: CryptoKey, params: KeyAlgorithmParams): Promise<CryptoKey> {
  const jwk = stripJwk(await crypto.subtle.exportKey('jwk', privateKey), true);
  return crypto.subtle.importKey('jwk', jwk, params, true, ['verify']);
}

export async function exportDer(key: CryptoKey, format: 'spki' | 'pkcs8'): Promise<Uint8Array> {
  return new Uint8Array(await crypto.subtle.exportKey(format, key));
}

export async function sha256(bytes: BufferSource): Promise<Uint8Array> {
  return new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
}
