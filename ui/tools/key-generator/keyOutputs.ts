// Every format of a read key: the core's encodings, given the platform's SHA-256
// of the thumbprint input and of the SSH blob, and the PEM forms from the
// platform's export.
import type { Core } from '../../lib/core/loadCore';
import { KeyError, decodeBase64Url, encodeBase64, exportDer, importKey, pemWrap, sha256, utf8Bytes } from '../../lib/keys';
import { keyGeneratorCore, type CoreKey, type KeyOutputs } from './keyGeneratorCore';
import { paramsFor } from './keyReading';

export interface OutputChoices {
  kid: string;
  /** "sig", "enc" or "" (not set). */
  use: string;
  /** A name, "" for the first offered; algNotSet leaves it out. */
  alg: string;
  algNotSet: boolean;
  comment: string;
}

export interface AllOutputs extends KeyOutputs {
  publicPem: string;
  privatePem: string | null;
  isPrivate: boolean;
  /** "Ed25519", "RSA 2048-bit": the Type row without its suffix. */
  label: string;
}

type WorkingJwk = JsonWebKey & { kty: string; crv?: string };

export async function computeOutputs(module: Core, key: CoreKey, choices: OutputChoices): Promise<AllOutputs> {
  const core = keyGeneratorCore(module);
  const inputs = core.digestInputs(key.jwk);
  const [thumbprint, blob] = await Promise.all([
    sha256(utf8Bytes(inputs.thumbprintInput)),
    sha256(decodeBase64Url(inputs.blob) as Uint8Array<ArrayBuffer>),
  ]);
  const outputs = core.outputs({
    jwk: key.jwk,
    keyComment: key.comment,
    ...choices,
    thumbprintDigest: encodeBase64(thumbprint),
    blobDigest: encodeBase64(blob),
  });

  const jwk = JSON.parse(key.jwk) as WorkingJwk;
  const params = paramsFor(jwk.kty, jwk.crv ?? '');
  // The numbers alone: kid, use and alg are the outputs' to set, not the import's.
  const numbers: Record<string, unknown> = { ...jwk };
  for (const member of ['kid', 'use', 'alg']) delete numbers[member];
  const publicNumbers = { ...numbers };
  for (const member of ['d', 'p', 'q', 'dp', 'dq', 'qi']) delete publicNumbers[member];
  const publicKey = await importKey({ format: 'jwk', data: publicNumbers as JsonWebKey }, params, ['verify'], true);
  const isPrivate = typeof jwk.d === 'string';
  let privatePem: string | null = null;
  if (isPrivate) {
    let privateKey: CryptoKey;
    try {
      privateKey = await importKey({ format: 'jwk', data: numbers as JsonWebKey }, params, ['sign'], true);
    } catch (error) {
      if (error instanceof KeyError) throw error;
      throw new KeyError('The private key values are not valid.');
    }
    privatePem = pemWrap('PRIVATE KEY', await exportDer(privateKey, 'pkcs8'));
  }
  return {
    ...outputs,
    publicPem: pemWrap('PUBLIC KEY', await exportDer(publicKey, 'spki')),
    privatePem,
    isPrivate,
    label: outputs.typeRow.replace(/ · (private|public) key$/, ''),
  };
}
