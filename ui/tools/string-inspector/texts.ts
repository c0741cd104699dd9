// The inspector's own sentences built from counts.
import type { FaqItem } from '../../widgets';
import { countedWord } from '../../lib/countedWord';
import type { CharacterEntry } from './characterTable';
import type { SpellingVariant } from './normalization';

function listWithMore<T>(items: T[], shown: number, write: (item: T) => string): string {
  const listed = items.slice(0, shown).map(write).join(', ');
  return items.length > shown ? `${listed} and ${(items.length - shown).toLocaleString()} more` : listed;
}

export function flaggedWarning(flagged: CharacterEntry[], flaggedCount: number): string {
  return `${countedWord(flaggedCount, 'hidden or control character')} found: ${listWithMore(
    flagged,
    6,
    (entry) => `${entry.abbr ?? entry.hex} ×${entry.count.toLocaleString()}`,
  )}`;
}

export function variantWarning(variants: SpellingVariant[]): string {
  const listed = listWithMore(
    variants,
    3,
    (variant) => `${variant.nfc} (${variant.spellings.map((codes) => codes.join(' ')).join(' or ')})`,
  );
  return `${countedWord(variants.length, 'character')} written in more than one way: ${listed}. They look the same but do not compare equal. Copy the NFC form to use one spelling.`;
}

export const INSPECTOR_FAQ: readonly FaqItem[] = [
  {
    q: 'Why do Characters and UTF-16 code units differ?',
    a:
      'Characters counts what a reader sees (grapheme clusters). A family emoji built with zero-width joiners is one character but many code units. JavaScript `length` reports UTF-16 code units, and databases often limit UTF-8 bytes.',
  },
  {
    q: 'Which characters are flagged?',
    a:
      'Zero-width characters, the byte order mark, no-break and other unusual spaces, bidirectional controls such as RLO, and control characters. These can break comparisons, identifiers, and parsers without being visible.',
  },
  {
    q: 'Why are there no Unicode character names?',
    a:
      'The full Unicode name list is large and the tool runs offline, so only hard-to-see characters get a name. Every character shows its code point, category, and UTF-8 bytes.',
  },
  {
    q: 'What does the Normalization section show?',
    a:
      'Unicode can write one character in more than one way. For example, `é` can be U+00E9 or `e` followed by U+0301. The section shows if the text is already in NFC, NFD, NFKC, and NFKD, and the length of each form. Copy a form to make comparisons and lookups match.',
  },
  {
    q: 'Why do two strings that look the same not compare equal?',
    a:
      'One string can use a composed character and the other a base letter plus a combining mark. The tool warns when your text writes the same character in two ways. Copy the NFC form to use one spelling.',
  },
];
