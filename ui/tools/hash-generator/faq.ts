import type { FaqItem } from '../../widgets';

export const HASH_GENERATOR_FAQ: FaqItem[] = [
  {
    q: 'What is the difference between MD5, SHA-1, SHA-2, SHA-3, and Keccak?',
    a: 'They are different hash algorithms with different output sizes and security properties. Keccak-256 is the variant that Ethereum uses. It differs from the final SHA-3-256 standard. For new integrity checks, prefer SHA-256, SHA-512, or SHA-3 and avoid MD5 or SHA-1 for security-sensitive uses.',
  },
  {
    q: 'Can I use these hashes for password storage?',
    a: 'No. Fast hashes like MD5 and SHA are easy for attackers to brute-force, so passwords should be stored with a slow password hash such as bcrypt, scrypt, or Argon2.',
  },
  {
    q: 'Is hashing the same as encryption?',
    a: 'No. Hashing is one-way, so you cannot recover the original input from the hash, while encryption is reversible with the right key.',
  },
  {
    q: 'Why do two similar inputs produce completely different hashes?',
    a: 'Good hash functions have an avalanche effect, meaning a tiny input change causes a very different output. That makes hashes useful for change detection and integrity checks.',
  },
  {
    q: 'What is HMAC?',
    a: 'HMAC mixes a secret key into the hash. Only a party that has the key can create or check the result. Use it to sign messages and webhooks.',
  },
  {
    q: 'Is my file uploaded?',
    a: 'No. The file is read and hashed on your device. Nothing leaves the app.',
  },
];
