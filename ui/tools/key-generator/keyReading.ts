// Reading the Key pane: SSH lines and OpenSSH private keys in the core; PEM keys
// through readKeyMaterial and the platform's import and JWK export; JWK and JWKS
// texts in the core. Every key ends as the core's validated JWK text.
import type { Core } from '../../lib/core/loadCore';
import { KeyError, importKey, readKeyMaterial, type CurveName, type KeyAlgorithmParams } from '../../lib/keys';
import { keyGeneratorCore, type CoreKey } from './keyGeneratorCore';

type KeyGeneratorCore = ReturnType<typeof keyGeneratorCore>;

export const NOT_A_KEY = 'The text is not a key. Paste a PEM, JWK, or OpenSSH key.';

/** The members of the tool's working form, in its order. */
const JWK_MEMBERS = ['kty', 'crv', 'n', 'e', 'd', 'p', 'q', 'dp', 'dq', 'qi', 'x', 'y'] as const;

export function paramsFor(kty: string, crv: string): KeyAlgorithmParams {
  if (kty === 'RSA') return { name: 'RSASSA-PKCS1-v1_5', hash: 'SHA-256' };
  if (kty === 'EC') return { name: 'ECDSA', namedCurve: crv as CurveName, hash: 'SHA-256' };
  return { name: 'Ed25519' };
}

/** The exported JWK reduced to the working form's members. */
export function workingJwk(jwk: JsonWebKey): string {
  const record = jwk as Record<string, unknown>;
  const reduced: Record<string, unknown> = {};
  for (const member of JWK_MEMBERS) if (record[member] !== undefined) reduced[member] = record[member];
  return JSON.stringify(reduced);
}

async function fromDer(core: KeyGeneratorCore, der: Uint8Array<ArrayBuffer>, isPrivate: boolean): Promise<CoreKey> {
  const { kty, crv } = core.recognise(der, isPrivate);
  const key = await importKey(
    { format: isPrivate ? 'pkcs8' : 'spki', data: der },
    paramsFor(kty, crv),
    isPrivate ? ['sign'] : ['verify'],
    true,
    'The key data is not valid.',
  );
  return core.readJwk(workingJwk(await crypto.subtle.exportKey('jwk', key)));
}

/** The key in the text; a KeyError carries the tool's message, anything else is unexpected. */
export async function readKeyText(module: Core, text: string): Promise<CoreKey> {
  const core = keyGeneratorCore(module);
  const read = core.read(text);
  if (read) return read;
  const material = await readKeyMaterial(text);
  switch (material.kind) {
    case 'secret':
      throw new KeyError(NOT_A_KEY);
    case 'jwk':
    case 'jwks':
      return core.readJwk(text);
    default:
      return fromDer(core, material.der, material.kind === 'pkcs8');
  }
}
