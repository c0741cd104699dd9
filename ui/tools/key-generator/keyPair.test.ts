import { describe, expect, it, vi } from 'vitest';
import { RSA_PKCS8_PRIVATE } from '../../lib/keys/testKeys';

vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { readKeyText: readKey } = await import('./keyReading');
const { computeOutputs: outputsOf } = await import('./keyOutputs');
const { loadCore } = await import('../../lib/core/loadCore');
// The tool's routines with the module the view's task hands them.
const readKeyText = async (text: string) => readKey(await loadCore(), text);
const computeOutputs = async (...args: Parameters<typeof outputsOf> extends [unknown, ...infer A] ? A : never) => outputsOf(await loadCore(), ...args);

// openssl genpkey -algorithm ed25519; the same key's public line and fingerprint from ssh-keygen.
const ED25519_PKCS8 = `-----BEGIN PRIVATE KEY-----
MC4CAQAwBQYDK2VwBCIEIDu2lu5Jx5ukBDN06+IONARd4pnZDtOj9AESoIn60r3u
-----END PRIVATE KEY-----`;
const ED25519_LINE = 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAINRzPJ8vI1ekaKqSeygz0n/gCzXfuLbcIfLVRS6fSBjS';
const ED25519_FINGERPRINT = 'SHA256:m2zDjXa8i6rpLb4QI6XUDUAZawUb4gMfOcRr2PcGodA';

const DEFAULTS = { kid: '', use: 'sig', alg: '', algNotSet: false, comment: '' };

describe('reading and converting keys', () => {
  it('reads a PKCS#8 key through the platform and gives the same SSH key as ssh-keygen', async () => {
    const outputs = await computeOutputs(await readKeyText(ED25519_PKCS8), { ...DEFAULTS, comment: 'x y' });
    expect(outputs.sshPublicLine).toBe(`${ED25519_LINE} x y`);
    expect(outputs.fingerprint).toBe(ED25519_FINGERPRINT);
    expect(outputs.typeRow).toBe('Ed25519 · private key');
    expect(outputs.privatePem).toBe(ED25519_PKCS8);
    expect(JSON.parse(outputs.publicJwk)).toEqual({
      kty: 'OKP',
      crv: 'Ed25519',
      x: '1HM8ny8jV6RoqpJ7KDPSf-ALNd-4ttwh8tVFLp9IGNI',
      kid: outputs.thumbprint,
      use: 'sig',
      alg: 'EdDSA',
    });
  });

  it('writes the same OpenSSH private key for the same key every time, and reads it back', async () => {
    const first = await computeOutputs(await readKeyText(RSA_PKCS8_PRIVATE), DEFAULTS);
    const second = await computeOutputs(await readKeyText(RSA_PKCS8_PRIVATE), DEFAULTS);
    expect(first.openSshPrivateKey).toBe(second.openSshPrivateKey);
    expect(first.openSshPrivateKey).toMatch(/^-----BEGIN OPENSSH PRIVATE KEY-----\n[^\n]{70}\n/);
    const again = await computeOutputs(await readKeyText(first.openSshPrivateKey!), DEFAULTS);
    expect(again.privatePem).toBe(RSA_PKCS8_PRIVATE);
    expect(first.algs[0]).toBe('RS256');
    expect((await computeOutputs(await readKeyText(RSA_PKCS8_PRIVATE), { ...DEFAULTS, use: 'enc' })).algs[0]).toBe('RSA-OAEP');
  });

  it('keeps a pasted JWK kid unless one is typed, and reads a public line as public only', async () => {
    const jwk = JSON.stringify({ kty: 'OKP', crv: 'Ed25519', x: '1HM8ny8jV6RoqpJ7KDPSf-ALNd-4ttwh8tVFLp9IGNI', kid: 'abc' });
    const key = await readKeyText(jwk);
    const pasted = await computeOutputs(key, DEFAULTS);
    expect(pasted.kidPlaceholder).toBe('abc');
    expect(JSON.parse(pasted.publicJwk).kid).toBe('abc');
    expect(JSON.parse((await computeOutputs(key, { ...DEFAULTS, kid: 'mine' })).publicJwk).kid).toBe('mine');
    const line = await computeOutputs(await readKeyText(ED25519_LINE), DEFAULTS);
    expect(line.isPrivate).toBe(false);
    expect(line.privatePem).toBeNull();
    expect(line.openSshPrivateKey).toBeNull();
    expect(line.fingerprint).toBe(ED25519_FINGERPRINT);
  });

  it.each([
    ['{"keys":[{"kty":"EC"},{"kty":"EC"}]}', 'The JWKS has 2 keys. Paste one key.'],
    ['-----BEGIN ENCRYPTED PRIVATE KEY-----\nAA==\n-----END ENCRYPTED PRIVATE KEY-----', 'The private key is encrypted. Decrypt it first, for example with openssl pkcs8.'],
    ['not a key', 'The text is not a key. Paste a PEM, JWK, or OpenSSH key.'],
    ['-----BEGIN PUBLIC KEY-----\nMAA=\n-----END PUBLIC KEY-----', 'The key is not valid DER data.'],
    ['{"kty":"OKP","crv":"Ed25519","x":"AA"}', 'The JWK "x" field must be 32 bytes for Ed25519.'],
  ])('refuses %j', async (text, message) => {
    await expect(readKeyText(text)).rejects.toThrow(message);
  });
});
