// verifyToken: the signature checked with a secret, a public key, a certificate,
// a JWK or a JWKS, in the order the status line explains.
import { KeyError, decodeBase64Url, signatureParams, utf8Bytes } from '../../lib/keys';
import { familyOf, headerAlg, keyParams } from './algorithms';
import { decodeToken, normalizeToken } from './decode';
import { candidateKeys, secretKey, type CandidateKey, type SecretOptions } from './tokenKeys';

export type VerificationStatus = 'valid' | 'invalid' | 'unsupported' | 'error';

export interface Verification {
  status: VerificationStatus;
  message: string;
}

const INVALID: Verification = { status: 'invalid', message: 'Signature invalid' };

export async function verifyToken(text: string, keyText: string, options: SecretOptions): Promise<Verification> {
  const decoded = decodeToken(text);
  if (!decoded.ok) return { status: 'error', message: decoded.error };
  const alg = headerAlg(decoded.header);
  if (alg === 'none') return { status: 'unsupported', message: 'Unsigned token (alg "none")' };
  const family = familyOf(alg);
  if (family === null) return { status: 'unsupported', message: 'Algorithm not supported for verification' };
  if (keyText.trim() === '') {
    const message =
      family === 'hmac' ? 'Enter a secret to verify the signature.' : 'Enter a public key to verify the signature.';
    return { status: 'error', message };
  }
  let signature: Uint8Array<ArrayBuffer>;
  try {
    signature = decodeBase64Url(decoded.signature) as Uint8Array<ArrayBuffer>;
  } catch {
    return INVALID;
  }
  const parts = normalizeToken(text).split('.');
  const input = utf8Bytes(`${parts[0]}.${parts[1]}`);
  try {
    const kid = (decoded.header as { kid?: unknown }).kid;
    const candidates: CandidateKey[] =
      family === 'hmac'
        ? [{ key: await secretKey(alg, keyText, options, 'verify'), kid: null }]
        : await candidateKeys(alg, keyText, typeof kid === 'string' ? kid : null);
    const params = signatureParams(keyParams(alg));
    for (const candidate of candidates) {
      if (await crypto.subtle.verify(params, candidate.key, signature, input)) {
        const message = candidate.kid === null ? 'Signature valid' : `Signature valid (kid "${candidate.kid}")`;
        return { status: 'valid', message };
      }
    }
    return INVALID;
  } catch (error) {
    if (error instanceof KeyError) return { status: 'error', message: error.message };
    return { status: 'error', message: `Verification failed: ${error instanceof Error ? error.message : String(error)}` };
  }
}
