// The certificate decoder's own sentences.
export const NOT_PEM_OR_DER =
  'Paste a PEM certificate (-----BEGIN CERTIFICATE-----) or open a .pem, .crt, .cer, or .der file.';
export const NO_MATCHING_END = 'Found a BEGIN line without a matching END line. Paste the whole PEM block.';
export const DECODE_FAILED = 'Could not decode the certificate.';
export const FILE_TOO_LARGE = 'The file is larger than 1 MB. Open a single certificate or chain file.';
export const FILE_NOT_CERTIFICATE = 'The file is not a PEM or DER certificate.';
export const FILE_NOT_DER = 'The file is not a DER certificate or certificate request.';
export const OFFLINE_NOTE = 'Offline check: revocation (CRL, OCSP) and trust stores are not checked.';
export const EMPTY_TITLE = 'Paste a certificate to decode it';
export const EMPTY_HINT =
  'Paste PEM text or open a .pem, .crt, .cer, or .der file. A chain of several certificates is checked link by link.';
export const FILE_LIMIT = 1_048_576;

export const skippedNote = (label: string) =>
  `Skipped a ${label} block. Only certificates and certificate requests are decoded.`;
export const invalidBase64 = (label: string) => `The ${label} block is not valid base64.`;
export const notCertificate = (block: number, message: string) =>
  `Block ${block} is not a valid X.509 certificate${message ? `: ${message}` : '.'}`;
export const notRequest = (block: number, message: string) =>
  `Block ${block} is not a valid certificate request${message ? `: ${message}` : '.'}`;

export const FAQ = [
  {
    q: 'What can I paste here?',
    a:
      'Paste one PEM certificate, a chain of several PEM certificates, or a certificate signing request (CSR). You can also open a .pem, .crt, .cer, or binary .der file.',
  },
  {
    q: 'What does the chain check prove?',
    a:
      "It checks that each certificate's issuer matches the next certificate's subject and that each signature verifies with the next certificate's public key. It does not check revocation, trust stores, name constraints, or policies.",
  },
  {
    q: 'Does the tool contact the CRL, OCSP, or CA issuer URLs?',
    a:
      'No. The tool shows these URLs as plain text and never fetches them. All decoding and signature checks run on this device.',
  },
  {
    q: 'Which fingerprint should I compare?',
    a: 'Compare the SHA-256 fingerprint. SHA-1 fingerprints are shown for older systems that still display them.',
  },
];
