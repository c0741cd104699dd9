// The key reader's test keys (core/lib/keys/tests/keys/README.md says how each was
// made), for the interface's tests.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

export function testKey(name: string): string {
  return readFileSync(resolve(process.cwd(), 'core/lib/keys/tests/keys', name), 'utf8').trim();
}

export const RSA_PKCS1_PRIVATE = testKey('rsa-pkcs1-private.pem');
export const RSA_PKCS8_PRIVATE = testKey('rsa-pkcs8-private.pem');
export const EC_SEC1_P384_PRIVATE = testKey('ec-sec1-private-with-curve.pem');
export const EC_P384_CERTIFICATE = testKey('ec-certificate.pem');
