// The Key Pair Generator's typed view of its core bindings. Keys cross as JWK text
// with their hints (kid, use, alg) as members; every failure is the tool's message.
import { defineFacade, inputError } from '../../lib/core/facade';
import { KeyError } from '../../lib/keys';

/** A key as the core read it: a JWK text (private members included) and an SSH comment. */
export interface CoreKey {
  jwk: string;
  comment: string;
}

export interface KeyOutputs {
  typeRow: string;
  algs: string[];
  kidPlaceholder: string;
  commentPlaceholder: string;
  thumbprint: string;
  fingerprint: string;
  sshPublicLine: string;
  publicJwk: string;
  jwks: string;
  privateJwk: string | null;
  openSshPrivateKey: string | null;
}

export interface OutputRequest {
  jwk: string;
  keyComment: string;
  kid: string;
  use: string;
  alg: string;
  algNotSet: boolean;
  comment: string;
  thumbprintDigest: string;
  blobDigest: string;
}

export const keyGeneratorCore = defineFacade(
  'Key Pair Generator',
  ['keyGeneratorRead', 'keyGeneratorReadJwk', 'keyGeneratorRecognise', 'keyGeneratorDigestInputs', 'keyGeneratorOutputs'],
  (core) => {
    const call = <T>(name: string, ...args: (string | Uint8Array | number)[]): T => {
      const result = core.callText(name, ...args);
      if (!result.ok) throw new KeyError(inputError(result.error).message);
      return JSON.parse(result.value) as T;
    };
    return {
      /** An SSH line or OpenSSH private key read; null for PEM and JSON, which go through readKeyMaterial. */
      read(text: string): CoreKey | null {
        const read = call<{ source: 'material' } | ({ source: 'key' } & CoreKey)>('keyGeneratorRead', text);
        return read.source === 'key' ? { jwk: read.jwk, comment: read.comment } : null;
      },
      readJwk(text: string): CoreKey {
        const read = call<CoreKey>('keyGeneratorReadJwk', text);
        return { jwk: read.jwk, comment: read.comment };
      },
      recognise(der: Uint8Array, isPrivate: boolean): { kty: 'RSA' | 'EC' | 'OKP'; crv: string } {
        return call('keyGeneratorRecognise', der, isPrivate ? 1 : 0);
      },
      digestInputs(jwk: string): { thumbprintInput: string; blob: string } {
        return call('keyGeneratorDigestInputs', jwk);
      },
      outputs(request: OutputRequest): KeyOutputs {
        return call('keyGeneratorOutputs', JSON.stringify(request));
      },
    };
  },
);
