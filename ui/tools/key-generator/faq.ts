import type { FaqItem } from '../../widgets';

export const KEY_GENERATOR_FAQ: readonly FaqItem[] = [
  {
    q: 'Which key type should I choose?',
    a: 'Choose Ed25519 for SSH keys and new systems. The keys are short and fast. Choose ECDSA P-256 when a system does not accept Ed25519, for example some JWT libraries. Choose RSA 3072 or 4096 only for systems that accept nothing else.',
  },
  {
    q: 'Is an RSA key for signing or for encryption?',
    a: 'Both. RSA signing (RS256, PS256) and RSA-OAEP encryption use the same key material. Set use and alg to record the purpose in the JWK.',
  },
  {
    q: 'How do I use the key with SSH?',
    a: 'Save the OpenSSH private key as ~/.ssh/id_ed25519 and run chmod 600 on it. SSH refuses a private key that other users can read. Add the public key line to ~/.ssh/authorized_keys on the server, or to your Git host.',
  },
  {
    q: 'Can I protect the private key with a passphrase?',
    a: 'The tool writes unencrypted private keys. To add a passphrase to an SSH key, run ssh-keygen -p -f ~/.ssh/id_ed25519. To encrypt a PEM key, run openssl pkcs8 -topk8 -in private-key.pem -out encrypted.pem.',
  },
  {
    q: 'What is the default kid?',
    a: 'The default kid is the RFC 7638 JWK thumbprint: a SHA-256 hash of the public key fields. The same key always gets the same kid. Type a value to use your own kid.',
  },
  {
    q: 'Which fingerprint do GitHub and ssh-keygen show?',
    a: 'Both show the SHA-256 fingerprint, for example SHA256:TvA1hOjc... Run ssh-keygen -lf on a key file to compare it with the fingerprint here.',
  },
  {
    q: 'Can I convert or inspect a key that I already have?',
    a: 'Yes. Paste the key into the Key pane. The tool reads PEM keys (PKCS#8, SPKI, PKCS#1, SEC1, or a certificate), a JWK, a JWKS with one key, an OpenSSH public key line, and an unencrypted OpenSSH private key. It shows the key type, size, fingerprints, and every format.',
  },
  {
    q: 'Are the keys sent anywhere?',
    a: 'No. The keys are generated with Web Crypto on this device and never leave it. Some older systems do not support Ed25519. The tool tells you when this occurs.',
  },
];
