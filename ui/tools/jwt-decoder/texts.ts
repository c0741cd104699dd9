// The view's fixed texts.
export const SAMPLE_TOKEN =
  'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkphbmUgRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ.cMErWtEf7DxCXJl8C9q0L7ttkm-Ex54UWHsOCMGbtUc';
export const SECRET_PLACEHOLDER = 'your-256-bit-secret';
export const PUBLIC_KEY_PLACEHOLDER = 'PEM public key, certificate, JWK, or JWKS';
export const PRIVATE_KEY_PLACEHOLDER = '-----BEGIN PRIVATE KEY----- (PKCS#8, PKCS#1, SEC1, or a JWK)';
export const SIGNATURE_NOT_CHECKED = 'Signature not checked';
