// The X.509 library and the metadata polyfill it needs, in one chunk loaded on the
// first decode, with what its classes do not expose read through its ASN.1 schemas.
import 'reflect-metadata';
import { RSAPublicKey } from '@peculiar/asn1-rsa';
import { AsnConvert } from '@peculiar/asn1-schema';
import { SubjectPublicKeyInfo } from '@peculiar/asn1-x509';
import * as library from '@peculiar/x509';
import { algorithmName } from './textForms';

library.cryptoProvider.set(globalThis.crypto);

/** The algorithm under the engine's name (see algorithmName). */
function engineAlgorithm<T extends { name: string; namedCurve?: string }>(algorithm: T): T | { name: string } {
  const name = algorithmName(algorithm);
  return name === algorithm.name ? algorithm : { name };
}

type Named = Parameters<typeof engineAlgorithm>[0];

/** The engine's crypto as the library's verification calls it (key import and verify), with engine names. */
const verifyingCrypto = {
  subtle: {
    importKey: (format: 'spki', key: BufferSource, algorithm: Named, extractable: boolean, usages: KeyUsage[]) =>
      globalThis.crypto.subtle.importKey(format, key, engineAlgorithm(algorithm), extractable, usages),
    verify: (algorithm: Named, key: CryptoKey, signature: BufferSource, data: BufferSource) =>
      globalThis.crypto.subtle.verify(engineAlgorithm(algorithm), key, signature, data),
  },
} as unknown as Crypto;

type Certificate = InstanceType<typeof library.X509Certificate>;
type Request = InstanceType<typeof library.Pkcs10CertificateRequest>;

/**
 * Whether the certificate's signature verifies with the key: null when the engine cannot check
 * it. The library answers false when the engine cannot import the key, so the import is tried first.
 */
async function certificateSignedBy(certificate: Certificate, key: Certificate['publicKey']): Promise<boolean | null> {
  try {
    await key.export({ ...key.algorithm, ...certificate.signatureAlgorithm }, ['verify'], verifyingCrypto);
    return await certificate.verify({ publicKey: key, signatureOnly: true }, verifyingCrypto);
  } catch {
    return null;
  }
}

/** Whether the request's self-signature verifies: null when the engine cannot check it. */
async function requestSelfSigned(request: Request): Promise<boolean | null> {
  try {
    return await request.verify(verifyingCrypto);
  } catch {
    return null;
  }
}

/** The bit length of an RSA key's modulus (the library gives none for RSA-PSS keys). */
function rsaModulusBits(spki: ArrayBuffer): number {
  const info = AsnConvert.parse(spki, SubjectPublicKeyInfo);
  const modulus = new Uint8Array(AsnConvert.parse(info.subjectPublicKey, RSAPublicKey).modulus);
  let at = 0;
  while (at < modulus.length && modulus[at] === 0) at++;
  return at === modulus.length ? 0 : (modulus.length - at - 1) * 8 + (32 - Math.clz32(modulus[at]));
}

export const x509 = { ...library, rsaModulusBits, certificateSignedBy, requestSelfSigned };
