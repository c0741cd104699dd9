// The Escape Tools' labels and placeholders, by format and direction.
import type { Direction } from './escapeCore';

export type Format = 'html' | 'backslash' | 'unicode' | 'hex' | 'punycode';

export const FORMATS = [
  { value: 'html', label: 'HTML entities' },
  { value: 'backslash', label: 'Backslash' },
  { value: 'unicode', label: 'Unicode' },
  { value: 'hex', label: 'Hex' },
  { value: 'punycode', label: 'Punycode' },
] as const;

export const DIRECTIONS = [
  { value: 'encode', label: 'Encode' },
  { value: 'decode', label: 'Decode' },
] as const;

export function inputTitle(format: Format, direction: Direction): string {
  if (format === 'punycode') return direction === 'encode' ? 'Domain' : 'Punycode domain';
  if (direction === 'encode') return 'Text';
  return format === 'hex' ? 'Hex' : 'Escaped text';
}

export function outputTitle(format: Format, direction: Direction): string {
  if (format === 'punycode') return direction === 'encode' ? 'ASCII' : 'Unicode';
  return direction === 'encode' ? 'Escaped' : 'Unescaped';
}

const PLACEHOLDERS: Record<Format, Record<Direction, string>> = {
  html: {
    encode: 'Enter text to escape (e.g., <a href="x">Tom & Jerry</a>)',
    decode: 'Enter HTML entities (e.g., &lt;p&gt;caf&eacute; &#x1F600;&lt;/p&gt;)',
  },
  backslash: {
    encode: 'Enter text to escape (e.g., He said "hi"\\n)',
    decode: 'Enter an escaped string (e.g., line 1\\nline 2\\t\\u00e9)',
  },
  unicode: { encode: 'Enter text to escape (e.g., café 😀)', decode: 'Enter Unicode escapes (e.g., caf\\u00e9 \\u{1F600})' },
  hex: { encode: 'Enter text to convert to hex (e.g., Hello)', decode: 'Enter hex bytes (e.g., 48 65 6c 6c 6f)' },
  punycode: {
    encode: 'Enter domains, URLs, or email addresses, one per line (e.g., münchen.example)',
    decode: 'Enter Punycode domains, URLs, or email addresses, one per line (e.g., xn--mnchen-3ya.example)',
  },
};

export const placeholder = (format: Format, direction: Direction) => PLACEHOLDERS[format][direction];
