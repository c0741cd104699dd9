// readKeyMaterial: what a pasted key text is. The core reads PEM (and wraps PKCS#1,
// SEC1 and certificate keys into SPKI or PKCS#8); JWK and JWKS texts are then
// parsed here with the engine's JSON parser for the platform's import.
import { defineFacade, inputError } from '../core/facade';
import { loadCore } from '../core/loadCore';
import { decodeBase64Url } from './base64url';

/** A JWK as pasted: the platform's members and a key id. */
export type Jwk = JsonWebKey & { kid?: unknown };

export type KeyMaterial =
  | { kind: 'secret' }
  | { kind: 'spki' | 'pkcs8'; der: Uint8Array<ArrayBuffer> }
  | { kind: 'jwk'; jwk: Jwk }
  | { kind: 'jwks'; keys: unknown[] };

/** A key error: its message is a sentence for the user. */
export class KeyError extends Error {
  override name = 'KeyError';
}

const keyMaterialCore = defineFacade('key reader', ['libReadKeyMaterial'], (core) => ({
  read(text: string): { kind: KeyMaterial['kind']; der: string } {
    const result = core.callText('libReadKeyMaterial', text);
    if (!result.ok) throw new KeyError(inputError(result.error).message);
    return JSON.parse(result.value) as { kind: KeyMaterial['kind']; der: string };
  },
}));

/** Reads the text; fails with a KeyError carrying the reader's message. */
export async function readKeyMaterial(text: string): Promise<KeyMaterial> {
  const read = keyMaterialCore(await loadCore()).read(text);
  switch (read.kind) {
    case 'spki':
    case 'pkcs8':
      return { kind: read.kind, der: decodeBase64Url(read.der) as Uint8Array<ArrayBuffer> };
    case 'jwk':
      return { kind: 'jwk', jwk: JSON.parse(text) as Jwk };
    case 'jwks':
      return { kind: 'jwks', keys: (JSON.parse(text) as { keys: unknown[] }).keys };
    default:
      return { kind: 'secret' };
  }
}
