// The X.509 library and the metadata polyfill it needs, in one chunk loaded on the
// first decode, with what its classes do not expose read through its ASN.1 schemas.
import 'reflect-metadata';
import { RSAPublicKey } from '@peculiar/asn1-rsa';
import { AsnConvert } from '@peculiar/asn1-schema';
import { SubjectPublicKeyInfo } from '@peculiar/asn1-x509';
import * as library from '@peculiar/x509';

library.cryptoProvider.set(globalThis.crypto);

/** The bit length of an RSA key's modulus (the library gives none for RSA-PSS keys). */
function rsaModulusBits(spki: ArrayBuffer): number {
  const info = AsnConvert.parse(spki, SubjectPublicKeyInfo);
  const modulus = new Uint8Array(AsnConvert.parse(info.subjectPublicKey, RSAPublicKey).modulus);
  let at = 0;
  while (at < modulus.length && modulus[at] === 0) at++;
  return at === modulus.length ? 0 : (modulus.length - at - 1) * 8 + (32 - Math.clz32(modulus[at]));
}

export const x509 = { ...library, rsaModulusBits };
