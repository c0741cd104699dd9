// Turning the key field's text into platform keys for one algorithm: the shared
// secret of HS* tokens, the candidate public keys of verification and the private
// key of signing. Every failure here is a KeyError with the user's sentence.
import {
  KeyError,
  decodeBase64Url,
  importKey,
  readKeyMaterial,
  stripJwk,
  utf8Bytes,
  type Jwk,
  type KeyMaterial,
} from '../../lib/keys';
import { FAMILY_KTY, familyOf, keyParams, type Family } from './algorithms';

export interface SecretOptions {
  secretIsBase64: boolean;
}

export interface CandidateKey {
  key: CryptoKey;
  kid: string | null;
}

function doesNotFit(alg: string): string {
  return `The key does not fit ${alg}. Check that the key type and curve match the algorithm.`;
}

/** The key text's material; a text that fails to read is not a secret either. */
async function materialOf(text: string): Promise<KeyMaterial | null> {
  try {
    return await readKeyMaterial(text);
  } catch (error) {
    if (error instanceof KeyError) return null;
    throw error;
  }
}

/** The HMAC key: the text's UTF-8 bytes as typed (never trimmed), or its Base64 decoding. */
export async function secretKey(alg: string, text: string, options: SecretOptions, usage: KeyUsage): Promise<CryptoKey> {
  const material = await materialOf(text);
  if (material?.kind !== 'secret')
    throw new KeyError(`This looks like a public or private key. ${alg} tokens use a shared secret.`);
  let bytes: Uint8Array<ArrayBuffer>;
  if (options.secretIsBase64) {
    try {
      bytes = decodeBase64Url(text) as Uint8Array<ArrayBuffer>;
    } catch {
      throw new KeyError('The secret is not valid Base64.');
    }
  } else {
    bytes = utf8Bytes(text);
  }
  return importKey({ format: 'raw', data: bytes }, keyParams(alg), [usage], false, doesNotFit(alg));
}

/** An alg that differs from the token's, or a kty that does not fit its family. */
function checkJwk(jwk: Jwk, alg: string, family: Exclude<Family, 'hmac'>): void {
  if (typeof jwk.alg === 'string' && jwk.alg !== alg)
    throw new KeyError(`The key is for ${jwk.alg}, but the token uses ${alg}.`);
  if (jwk.kty !== FAMILY_KTY[family]) throw new KeyError(`The key type ${String(jwk.kty)} does not fit ${alg}.`);
}

async function publicFromJwk(jwk: Jwk, alg: string, family: Exclude<Family, 'hmac'>): Promise<CandidateKey> {
  checkJwk(jwk, alg, family);
  const key = await importKey({ format: 'jwk', data: stripJwk(jwk, true) }, keyParams(alg), ['verify'], false, doesNotFit(alg));
  return { key, kid: typeof jwk.kid === 'string' ? jwk.kid : null };
}

function asymmetricFamily(alg: string): Exclude<Family, 'hmac'> {
  return familyOf(alg) as Exclude<Family, 'hmac'>;
}

/** The public keys to try, in order. */
export async function candidateKeys(alg: string, text: string, tokenKid: string | null): Promise<CandidateKey[]> {
  const family = asymmetricFamily(alg);
  const params = keyParams(alg);
  const material = await readKeyMaterial(text);
  switch (material.kind) {
    case 'secret':
      throw new KeyError('Paste a PEM public key, a JWK, or a JWKS.');
    case 'spki':
      return [{ key: await importKey({ format: 'spki', data: material.der }, params, ['verify'], false, doesNotFit(alg)), kid: null }];
    case 'pkcs8': {
      const privateKey = await importKey({ format: 'pkcs8', data: material.der }, params, ['sign'], true, doesNotFit(alg));
      const jwk = stripJwk(await crypto.subtle.exportKey('jwk', privateKey), true);
      return [{ key: await importKey({ format: 'jwk', data: jwk }, params, ['verify'], false, doesNotFit(alg)), kid: null }];
    }
    case 'jwk':
      return [await publicFromJwk(material.jwk, alg, family)];
    case 'jwks': {
      const keys = material.keys.filter((key): key is Jwk => key !== null && typeof key === 'object');
      let chosen: Jwk[];
      if (tokenKid !== null) {
        chosen = keys.filter((key) => key.kid === tokenKid);
        if (chosen.length === 0) throw new KeyError(`No key in the JWKS has kid "${tokenKid}".`);
      } else {
        chosen = keys.filter((key) => key.kty === FAMILY_KTY[family] && (key.alg === undefined || key.alg === alg));
        if (chosen.length === 0) throw new KeyError(`No key in the JWKS fits ${alg}.`);
      }
      const candidates: CandidateKey[] = [];
      for (const key of chosen) candidates.push(await publicFromJwk(key, alg, family));
      return candidates;
    }
  }
}

/** The private key for signing: PKCS#8 (PKCS#1 and SEC1 arrive as PKCS#8) or a JWK with "d". */
export async function signingKey(alg: string, text: string, extractable = false): Promise<CryptoKey> {
  const family = asymmetricFamily(alg);
  const params = keyParams(alg);
  const material = await readKeyMaterial(text);
  if (material.kind === 'pkcs8')
    return importKey({ format: 'pkcs8', data: material.der }, params, ['sign'], extractable, doesNotFit(alg));
  if (material.kind === 'jwk' && typeof material.jwk.d === 'string') {
    checkJwk(material.jwk, alg, family);
    return importKey({ format: 'jwk', data: stripJwk(material.jwk, false) }, params, ['sign'], extractable, doesNotFit(alg));
  }
  throw new KeyError('Paste a private key (PEM or JWK) to sign the token. A public key can only verify.');
}
