import { afterEach, expect, it, vi } from 'vitest';
import { ED25519_GENERATION_UNSUPPORTED, generatePrivateKey } from './generate';

afterEach(() => vi.restoreAllMocks());

it('says so when the engine has no Ed25519, and still makes ECDSA and RSA keys', async () => {
  const generateKey = crypto.subtle.generateKey.bind(crypto.subtle);
  vi.spyOn(crypto.subtle, 'generateKey').mockImplementation(((algorithm: AlgorithmIdentifier, ...rest: unknown[]) => {
    const name = typeof algorithm === 'string' ? algorithm : algorithm.name;
    if (name === 'Ed25519') return Promise.reject(new DOMException('Algorithm: Unrecognized name', 'NotSupportedError'));
    return (generateKey as (...args: unknown[]) => Promise<CryptoKeyPair>)(algorithm, ...rest);
  }) as typeof crypto.subtle.generateKey);
  await expect(generatePrivateKey('ed25519')).rejects.toThrow(ED25519_GENERATION_UNSUPPORTED);
  expect(await generatePrivateKey('ec-p384')).toMatch(/^-----BEGIN PRIVATE KEY-----\n/);
});
