// Key material shared by the JWT Decoder, the Key Pair Generator and the
// certificate tools: the key reader, Base64url and PEM, and the platform's import.
export { decodeBase64Url, encodeBase64, encodeBase64Url, pemWrap, utf8Bytes } from './base64url';
export { KeyError, readKeyMaterial, type Jwk, type KeyMaterial } from './keyMaterial';
export {
  ED25519_UNSUPPORTED,
  exportDer,
  importKey,
  publicKeyOf,
  requireAlgorithm,
  sha256,
  signatureParams,
  stripJwk,
  supportsEd25519,
  type CurveName,
  type HashName,
  type KeyAlgorithmParams,
} from './webCrypto';
