import type { FaqItem } from '../../widgets';

export const UUID_FAQ: readonly FaqItem[] = [
  {
    q: 'Which version should I pick most of the time?',
    a: 'Use UUID v4 when you just need a random identifier and do not care about ordering. Use ULID or the time-ordered versions when you want values that sort more naturally by creation time.',
  },
  {
    q: 'What is the difference between UUID and ULID?',
    a: 'UUIDs are 36-character identifiers with hyphens, while ULIDs are 26-character Crockford Base32 strings. ULIDs are easier to sort lexicographically by time and are often more compact in logs or URLs.',
  },
  {
    q: 'Are all UUID versions here strict RFC implementations?',
    a: 'Yes. UUID v1, v3, v4, v5, v6 and v7 follow RFC 9562, and ULID follows its published layout (48-bit time, 80 random bits, Crockford Base32). The v1 and v6 options use a random node with the multicast bit set instead of a network card address, and v7 and ULID have no counter for IDs made in the same millisecond.',
  },
  {
    q: 'Why are v3 and v5 called name-based?',
    a: 'Name-based UUIDs are derived from a namespace plus a name, so the same inputs always produce the same identifier. v3 uses MD5 and v5 uses SHA-1, as in RFC 4122. Prefer v5 for new work.',
  },
];
