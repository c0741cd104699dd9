// signToken and the key-pair helpers of the Encode mode. The signing input is
// Base64url of JSON.stringify of the parsed objects, so the engine's key order and
// number text decide the signature, as they do for any JavaScript signer.
import {
  KeyError,
  encodeBase64Url,
  exportDer,
  importKey,
  pemWrap,
  signatureParams,
  stripJwk,
  utf8Bytes,
} from '../../lib/keys';
import { familyOf, headerAlg, isAsymmetric, keyParams } from './algorithms';
import { secretKey, signingKey, type SecretOptions } from './tokenKeys';

/** The token text; fails with a KeyError (or the platform's error) to show as it is. */
export async function signToken(
  header: unknown,
  payload: unknown,
  keyText: string,
  options: SecretOptions,
): Promise<string> {
  const alg = headerAlg(header);
  const family = familyOf(alg);
  if (family === null) throw new KeyError(`Choose an algorithm to sign with. "${alg || '(none)'}" is not supported.`);
  let key: CryptoKey;
  if (family === 'hmac') {
    if (keyText === '') throw new KeyError('Enter a secret to sign the token.');
    key = await secretKey(alg, keyText, options, 'sign');
  } else {
    if (keyText.trim() === '') throw new KeyError('Enter a private key to sign the token.');
    key = await signingKey(alg, keyText);
  }
  const input = `${encodeBase64Url(utf8Bytes(JSON.stringify(header)))}.${encodeBase64Url(utf8Bytes(JSON.stringify(payload)))}`;
  const signature = new Uint8Array(await crypto.subtle.sign(signatureParams(keyParams(alg)), key, utf8Bytes(input)));
  return `${input}.${encodeBase64Url(signature)}`;
}

/** A new pair for an asymmetric algorithm, as PKCS#8 and SPKI PEM. */
export async function generateKeyPair(alg: string): Promise<{ privateKeyPem: string; publicKeyPem: string }> {
  if (!isAsymmetric(alg)) throw new KeyError(`${alg} does not use a key pair.`);
  const params = keyParams(alg);
  const generation =
    params.name === 'RSASSA-PKCS1-v1_5' || params.name === 'RSA-PSS'
      ? { ...params, modulusLength: 2048, publicExponent: new Uint8Array([1, 0, 1]) }
      : params;
  const pair = (await crypto.subtle.generateKey(generation, true, ['sign', 'verify'])) as CryptoKeyPair;
  return {
    privateKeyPem: pemWrap('PRIVATE KEY', await exportDer(pair.privateKey, 'pkcs8')),
    publicKeyPem: pemWrap('PUBLIC KEY', await exportDer(pair.publicKey, 'spki')),
  };
}

/** The public half of a private key as SPKI PEM and as a JWK with kid, alg and use. */
export async function publicKeyFor(
  alg: string,
  privateKeyText: string,
  options: { kid: string | null },
): Promise<{ publicKeyPem: string; publicJwk: string }> {
  const privateKey = await signingKey(alg, privateKeyText, true);
  const jwk = stripJwk(await crypto.subtle.exportKey('jwk', privateKey), true);
  const publicKey = await importKey({ format: 'jwk', data: jwk }, keyParams(alg), ['verify'], true);
  const shown: Record<string, unknown> = { ...jwk };
  if (options.kid !== null) shown.kid = options.kid;
  shown.alg = alg;
  shown.use = 'sig';
  return {
    publicKeyPem: pemWrap('PUBLIC KEY', await exportDer(publicKey, 'spki')),
    publicJwk: JSON.stringify(shown, null, 2),
  };
}
