// New key pairs from the platform, handed back as the PKCS#8 PEM that becomes the
// Key pane's text (so a generated key is read like a pasted one).
import { KeyError, exportDer, pemWrap, supportsEd25519 } from '../../lib/keys';

export type KeyType = 'ed25519' | 'ec-p256' | 'ec-p384' | 'ec-p521' | 'rsa-2048' | 'rsa-3072' | 'rsa-4096';

export const KEY_TYPES: readonly { value: KeyType; label: string }[] = [
  { value: 'ed25519', label: 'Ed25519' },
  { value: 'ec-p256', label: 'ECDSA P-256' },
  { value: 'ec-p384', label: 'ECDSA P-384' },
  { value: 'ec-p521', label: 'ECDSA P-521' },
  { value: 'rsa-2048', label: 'RSA 2048' },
  { value: 'rsa-3072', label: 'RSA 3072' },
  { value: 'rsa-4096', label: 'RSA 4096' },
];

export const ED25519_GENERATION_UNSUPPORTED =
  'This system does not support Ed25519 keys. Choose an ECDSA or RSA key, or update the system.';

function generationParams(type: KeyType): RsaHashedKeyGenParams | EcKeyGenParams | Algorithm {
  if (type === 'ed25519') return { name: 'Ed25519' };
  if (type.startsWith('ec-')) return { name: 'ECDSA', namedCurve: `P-${type.slice(4)}` };
  return {
    name: 'RSASSA-PKCS1-v1_5',
    hash: 'SHA-256',
    modulusLength: Number(type.slice(4)),
    publicExponent: new Uint8Array([1, 0, 1]),
  };
}

/** The private key as PKCS#8 PEM; fails with the tool's message. */
export async function generatePrivateKey(type: KeyType): Promise<string> {
  if (type === 'ed25519' && !(await supportsEd25519())) throw new KeyError(ED25519_GENERATION_UNSUPPORTED);
  try {
    const pair = (await crypto.subtle.generateKey(generationParams(type), true, ['sign', 'verify'])) as CryptoKeyPair;
    return pemWrap('PRIVATE KEY', await exportDer(pair.privateKey, 'pkcs8'));
  } catch (error) {
    console.error('Failed to generate the key:', error);
    const message = error instanceof Error ? error.message : '';
    throw new KeyError(message ? `Could not generate the key. ${message}` : 'Could not generate the key.');
  }
}
