import type { FaqItem } from '../../widgets';

export const BASE64_FAQ: readonly FaqItem[] = [
  {
    q: 'Is Base64 encryption?',
    a: 'No. Base64 is only an encoding format that turns binary data into plain text characters, and anyone can decode it back without a secret key.',
  },
  {
    q: 'When should I use Base64?',
    a: 'Use it when a system expects text but you need to safely transport bytes, such as embedding binary data in JSON, HTML, or data URLs. It is a transport format, not a security feature.',
  },
  {
    q: 'Why is the Base64 output longer than the original text?',
    a: 'Base64 expands data because it represents every 3 bytes of input as 4 text characters. That usually adds about 33% overhead.',
  },
  {
    q: 'Can I Base64-encode Unicode text?',
    a: 'Yes. This tool encodes text as UTF-8 first, so characters outside plain ASCII are preserved when you decode them later.',
  },
  {
    q: 'What is URL-safe Base64?',
    a: 'It replaces + with - and / with _, and it drops the = padding. Use it in URLs, file names, and JWTs. The decoder accepts both forms.',
  },
  {
    q: 'What is Base32 for?',
    a: 'Two-factor (TOTP) secrets use Base32, and so do some IDs. A decoded TOTP secret is binary, so the tool shows it as hex. The decoder ignores case, spaces, and missing padding.',
  },
  {
    q: 'What does Hex alphabet do?',
    a: 'It switches to base32hex from RFC 4648, which uses 0-9 and A-V and keeps the sort order of the data. The two alphabets share characters, so set it the same way to decode.',
  },
  {
    q: 'Is my file uploaded?',
    a: 'No. Files are read and converted on your device.',
  },
];
