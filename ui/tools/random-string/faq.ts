import type { FaqItem } from '../../widgets';

export const RANDOM_STRING_FAQ: readonly FaqItem[] = [
  {
    q: 'What is a Nano ID?',
    a: 'A Nano ID is a short random identifier. The default uses 21 characters from A-Z, a-z, 0-9, _ and -. That gives about 126 bits of entropy, which is close to a UUID v4, in a shorter and URL-safe string.',
  },
  {
    q: 'Are these strings safe to use as tokens?',
    a: 'Yes. The tool uses the Web Crypto random source. It discards random values that do not map evenly to the alphabet, so every character has the same probability. 128 bits or more is a good minimum for secret tokens.',
  },
  {
    q: 'What does the entropy value mean?',
    a: 'Entropy is the number of random bits in one string. Each extra bit doubles the number of possible values. The prefix is fixed text, so it does not add entropy.',
  },
  {
    q: 'Why do Hex and Base64URL use bytes for the length?',
    a: 'These modes encode random bytes. One byte gives 2 hex characters or about 1.33 Base64URL characters. The entropy is always 8 bits for each byte.',
  },
  { q: 'Are the strings sent anywhere?', a: 'No. The strings are made on your device and stay there.' },
];
