import type { FaqItem } from '../../widgets';

export const ESCAPE_TOOLS_FAQ: readonly FaqItem[] = [
  {
    q: 'Is decoding HTML safe for untrusted input?',
    a: 'Yes. The decoder replaces character references such as `&lt;` and `&#x1F600;` with plain text. It never parses markup or runs scripts. Unknown entity names are left as written.',
  },
  {
    q: 'What is the difference between Backslash and Unicode?',
    a: 'Backslash escapes quotes, backslashes, and control characters so text fits in a JavaScript or JSON string. Unicode writes non-ASCII characters as `\\uXXXX` so the text is pure ASCII.',
  },
  {
    q: 'Which hex formats can I decode?',
    a: 'Plain digits such as `48656c6c6f`, bytes split by spaces, colons, commas, or dashes, and bytes with `0x` or `\\x` prefixes. The bytes must be valid UTF-8.',
  },
  {
    q: 'What does Punycode do?',
    a: 'It converts internationalized domain names to the ASCII form that DNS uses, one label at a time: `münchen.example` becomes `xn--mnchen-3ya.example`. Encode lowercases and NFC-normalizes each label first. Decode shows an error for an `xn--` label that is not valid Punycode.',
  },
  {
    q: 'Can I convert a full URL or an email address?',
    a: 'Yes. The tool converts only the domain part. The scheme, user name, port, path, and query stay as you wrote them. Put one domain, URL, or email address on each line.',
  },
];
