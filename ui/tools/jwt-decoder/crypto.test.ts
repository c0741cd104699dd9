import { describe, expect, it, vi } from 'vitest';
import { SAMPLE_TOKEN } from './texts';
import { EC_P384_CERTIFICATE, EC_SEC1_P384_PRIVATE, RSA_PKCS1_PRIVATE } from '../../lib/keys/testKeys';

vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { signToken, generateKeyPair, publicKeyFor } = await import('./sign');
const { verifyToken } = await import('./verify');

const SECRET = { secretIsBase64: false };
const b64 = (text: string) => Buffer.from(text).toString('base64url');

describe('signToken', () => {
  it('signs the known HS256 sample byte for byte', async () => {
    const token = await signToken(
      { alg: 'HS256', typ: 'JWT' },
      { sub: '1234567890', name: 'Jane Doe', iat: 1516239022 },
      'your-256-bit-secret',
      SECRET,
    );
    expect(token).toBe(SAMPLE_TOKEN);
    // The same secret given as Base64.
    const base64 = await signToken({ alg: 'HS256', typ: 'JWT' }, { sub: '1234567890', name: 'Jane Doe', iat: 1516239022 }, b64('your-256-bit-secret'), { secretIsBase64: true });
    expect(base64).toBe(SAMPLE_TOKEN);
  });

  it.each([
    [{ typ: 'JWT' }, 'x', 'Choose an algorithm to sign with. "(none)" is not supported.'],
    [{ alg: 'none' }, 'x', 'Choose an algorithm to sign with. "none" is not supported.'],
    [{ alg: 'HS256' }, '', 'Enter a secret to sign the token.'],
    [{ alg: 'ES256' }, '  ', 'Enter a private key to sign the token.'],
    [{ alg: 'ES256' }, 'just text', 'Paste a private key (PEM or JWK) to sign the token. A public key can only verify.'],
    [{ alg: 'ES256' }, RSA_PKCS1_PRIVATE, 'The key does not fit ES256. Check that the key type and curve match the algorithm.'],
    [{ alg: 'HS256' }, EC_P384_CERTIFICATE, 'This looks like a public or private key. HS256 tokens use a shared secret.'],
  ])('refuses header %j with key %j', async (header, key, message) => {
    await expect(signToken(header, {}, key, SECRET)).rejects.toThrow(message);
  });
});

describe('verifyToken', () => {
  it('checks a secret as typed, never trimmed', async () => {
    expect(await verifyToken(`Bearer ${SAMPLE_TOKEN}`, 'your-256-bit-secret', SECRET)).toEqual({
      status: 'valid',
      message: 'Signature valid',
    });
    expect(await verifyToken(SAMPLE_TOKEN, 'your-256-bit-secret ', SECRET)).toEqual({
      status: 'invalid',
      message: 'Signature invalid',
    });
  });

  it('signs and verifies with PKCS#1 RSA and SEC1 P-384 keys, and their public halves', async () => {
    for (const [alg, key] of [
      ['RS256', RSA_PKCS1_PRIVATE],
      ['PS384', RSA_PKCS1_PRIVATE],
      ['ES384', EC_SEC1_P384_PRIVATE],
    ]) {
      const token = await signToken({ alg }, { sub: 'x' }, key, SECRET);
      const { publicKeyPem, publicJwk } = await publicKeyFor(alg, key, { kid: 'k1' });
      expect(JSON.parse(publicJwk)).toMatchObject({ kid: 'k1', alg, use: 'sig' });
      expect(JSON.parse(publicJwk).d).toBeUndefined();
      expect(await verifyToken(token, publicKeyPem, SECRET)).toMatchObject({ status: 'valid' });
      expect(await verifyToken(token, key, SECRET)).toMatchObject({ status: 'valid' }); // a private key verifies too
      expect(await verifyToken(token, publicJwk, SECRET)).toEqual({ status: 'valid', message: 'Signature valid (kid "k1")' });
    }
    const token = await signToken({ alg: 'ES384' }, {}, EC_SEC1_P384_PRIVATE, SECRET);
    expect(await verifyToken(token, EC_P384_CERTIFICATE, SECRET)).toMatchObject({ status: 'valid' });
  });

  it('picks JWKS keys by kid, else by kty and alg', async () => {
    const { privateKeyPem } = await generateKeyPair('ES256');
    const { publicJwk } = await publicKeyFor('ES256', privateKeyPem, { kid: 'right' });
    const right = JSON.parse(publicJwk);
    const other = { ...JSON.parse((await publicKeyFor('ES256', (await generateKeyPair('ES256')).privateKeyPem, { kid: 'other' })).publicJwk) };
    const jwks = JSON.stringify({ keys: [other, right] });
    const withKid = await signToken({ alg: 'ES256', kid: 'right' }, {}, privateKeyPem, SECRET);
    expect(await verifyToken(withKid, jwks, SECRET)).toEqual({ status: 'valid', message: 'Signature valid (kid "right")' });
    const unknownKid = await signToken({ alg: 'ES256', kid: 'gone' }, {}, privateKeyPem, SECRET);
    expect(await verifyToken(unknownKid, jwks, SECRET)).toEqual({ status: 'error', message: 'No key in the JWKS has kid "gone".' });
    const noKid = await signToken({ alg: 'ES256' }, {}, privateKeyPem, SECRET);
    expect(await verifyToken(noKid, jwks, SECRET)).toEqual({ status: 'valid', message: 'Signature valid (kid "right")' });
    const rsaOnly = JSON.stringify({ keys: [{ kty: 'RSA', n: 'AQAB', e: 'AQAB' }] });
    expect(await verifyToken(noKid, rsaOnly, SECRET)).toEqual({ status: 'error', message: 'No key in the JWKS fits ES256.' });
  });

  it.each([
    [{ alg: 'none' }, 'k', 'unsupported', 'Unsigned token (alg "none")'],
    [{ alg: 'HS999' }, 'k', 'unsupported', 'Algorithm not supported for verification'],
    [{ alg: 'HS256' }, ' ', 'error', 'Enter a secret to verify the signature.'],
    [{ alg: 'RS256' }, '', 'error', 'Enter a public key to verify the signature.'],
    [{ alg: 'RS256' }, 'secret', 'error', 'Paste a PEM public key, a JWK, or a JWKS.'],
    [{ alg: 'RS256' }, '{"kty":"EC","alg":"ES256"}', 'error', 'The key is for ES256, but the token uses RS256.'],
    [{ alg: 'RS256' }, '{"kty":"EC"}', 'error', 'The key type EC does not fit RS256.'],
    [{ alg: 'HS256' }, EC_P384_CERTIFICATE, 'error', 'This looks like a public or private key. HS256 tokens use a shared secret.'],
    [{ alg: 'ES256' }, EC_P384_CERTIFICATE, 'error', 'The key does not fit ES256. Check that the key type and curve match the algorithm.'],
    [{ alg: 'RS256' }, '-----BEGIN ENCRYPTED PRIVATE KEY-----\nAA==\n-----END ENCRYPTED PRIVATE KEY-----', 'error', 'The private key is encrypted. Decrypt it first, for example with openssl pkcs8.'],
  ])('header %j with key %j: %s', async (header, key, status, message) => {
    const token = `${b64(JSON.stringify(header))}.${b64('{}')}.${b64('sig')}`;
    expect(await verifyToken(token, key, { secretIsBase64: false })).toEqual({ status, message });
  });

  it('reports a bad Base64 secret and a signature that is not Base64url', async () => {
    expect(await verifyToken(SAMPLE_TOKEN, '***', { secretIsBase64: true })).toEqual({
      status: 'error',
      message: 'The secret is not valid Base64.',
    });
    expect(await verifyToken(SAMPLE_TOKEN.slice(0, -4) + '$$$$', 'x', SECRET)).toEqual({ status: 'invalid', message: 'Signature invalid' });
  });
});
