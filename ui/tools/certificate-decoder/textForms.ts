// The text forms of a summary's values: names, hex pairs, algorithms and usages.
export type JsonName = Record<string, string[]>[];

/** "TYPE=value" for every attribute, in stored order. */
export function nameAttributes(name: JsonName): string[] {
  return name.flatMap((rdn) => Object.entries(rdn).flatMap(([type, values]) => values.map((value) => `${type}=${value}`)));
}

/** Upper-case hex byte pairs joined by ":" (a leading 0 added to an odd count of digits). */
export function hexPairs(hex: string): string {
  const digits = hex.length % 2 === 1 ? `0${hex}` : hex;
  return (digits.toUpperCase().match(/../g) ?? []).join(':');
}

export function bytesHexPairs(bytes: Uint8Array): string {
  return hexPairs(Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join(''));
}

interface KeyAlgorithm {
  name: string;
  modulusLength?: number;
  namedCurve?: string;
  hash?: { name: string } | string;
}

/** The engines' name of an algorithm: the library names Ed448 "EdDSA" and X448 "ECDH-ES", each with the curve beside it. */
export const algorithmName = (algorithm: { name: string; namedCurve?: string }): string =>
  (algorithm.name === 'EdDSA' || algorithm.name === 'ECDH-ES') && algorithm.namedCurve ? algorithm.namedCurve : algorithm.name;

export function publicKeyText(algorithm: KeyAlgorithm): string {
  if (algorithm.name === 'RSASSA-PKCS1-v1_5' || algorithm.name === 'RSA-OAEP') return `RSA ${algorithm.modulusLength}`;
  if (algorithm.name === 'RSA-PSS') return `RSA-PSS ${algorithm.modulusLength}`;
  if (algorithm.name === 'ECDSA' || algorithm.name === 'ECDH') {
    return algorithm.namedCurve ? `EC ${algorithm.namedCurve}` : 'EC unknown curve';
  }
  return algorithmName(algorithm);
}

const hashName = (hash: KeyAlgorithm['hash']) => (typeof hash === 'string' ? hash : hash?.name);

export function signatureText(algorithm: KeyAlgorithm): string {
  const hash = hashName(algorithm.hash);
  if (algorithm.name === 'RSASSA-PKCS1-v1_5') return hash ? `${hash} with RSA` : 'RSA';
  if (algorithm.name === 'RSA-PSS') return `RSA-PSS with ${hash}`;
  if (algorithm.name === 'ECDSA') return `ECDSA with ${hash}`;
  return algorithmName(algorithm);
}

const KEY_USAGES = [
  'Digital signature',
  'Non-repudiation',
  'Key encipherment',
  'Data encipherment',
  'Key agreement',
  'Certificate signing',
  'CRL signing',
  'Encipher only',
  'Decipher only',
];

/** The names of the set bits, in bit order (bit 0 is the flag 1). */
export function keyUsageNames(flags: number): string[] {
  return KEY_USAGES.filter((_, bit) => (flags & (1 << bit)) !== 0);
}

const KNOWN_PURPOSES: Record<string, string> = {
  '1.3.6.1.5.5.7.3.1': 'TLS server authentication',
  '1.3.6.1.5.5.7.3.2': 'TLS client authentication',
  '1.3.6.1.5.5.7.3.3': 'Code signing',
  '1.3.6.1.5.5.7.3.4': 'Email protection',
  '1.3.6.1.5.5.7.3.8': 'Time stamping',
  '1.3.6.1.5.5.7.3.9': 'OCSP signing',
  '2.5.29.37.0': 'Any extended key usage',
  '1.3.6.1.4.1.311.10.3.3': 'Microsoft server gated crypto',
  '2.16.840.1.113730.4.1': 'Netscape server gated crypto',
};

export function purposeText(oid: string): string {
  return oid in KNOWN_PURPOSES ? `${KNOWN_PURPOSES[oid]} (${oid})` : oid;
}

const SAN_KINDS: Record<string, string> = {
  dns: 'DNS',
  ip: 'IP',
  email: 'Email',
  url: 'URI',
  dn: 'DN',
  upn: 'UPN',
  guid: 'GUID',
};

export function sanKind(type: string): string {
  return SAN_KINDS[type] ?? 'ID';
}
