import type { FaqItem } from '../../widgets';

export const JWT_FAQ: readonly FaqItem[] = [
  {
    q: 'What is a JWT?',
    a:
      'A JSON Web Token is a compact string with a header, payload, and signature. It is commonly used to carry claims between applications and APIs.',
  },
  {
    q: 'Does decoding a JWT prove it is authentic?',
    a:
      'No. Decoding only reveals the token contents. Enter the key to check the signature. HS256, HS384, and HS512 tokens use the shared secret. RS*, PS*, ES*, and EdDSA tokens use the public key of the issuer.',
  },
  {
    q: 'Which key formats can I use to verify?',
    a:
      'For HS* tokens, enter the secret as text or as Base64. For the other algorithms, paste a PEM public key, an X.509 certificate, a JWK, or a JWKS. With a JWKS, the tool picks the key that matches the `kid` in the token header. If the token has no `kid`, the tool tries each key that fits the algorithm.',
  },
  {
    q: 'How do I create a test token?',
    a:
      'Open the Encode tab, or select Edit and sign on a decoded token. Edit the header and payload as JSON, and the token updates as you type. HS* tokens use a secret. Other algorithms use a PEM (PKCS#8, PKCS#1, or SEC1) or JWK private key. Select Generate key pair to make a new one. The matching public key appears under the token.',
  },
  {
    q: 'How are exp, nbf, and iat shown?',
    a:
      'The tool shows each time claim in your local time, with the distance from now. The status shows whether the token is valid now, expired, or not valid yet. A warning appears when a value looks like milliseconds, because JWT times are in seconds.',
  },
  {
    q: 'Are JWTs encrypted by default?',
    a:
      'No. Most JWTs are only base64url-encoded, so their contents are easy to inspect. Signed tokens protect integrity, not confidentiality.',
  },
  {
    q: 'What does this tool actually validate?',
    a:
      'This tool checks the signature with the key you enter, and checks `exp` and `nbf` against your clock. It does not check issuer, audience, or key trust. It never fetches a JWKS URL. Your tokens and keys stay on your device.',
  },
];
