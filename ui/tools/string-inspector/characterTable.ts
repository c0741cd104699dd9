// One entry per distinct code point, in order of first appearance, with its first
// position (columns in code points; CR LF ends one line).
import { categoryOf, type Category } from './categories';
import { codePointAt, hexCode, utf8Hex } from './codePoints';
import { characterName, type Flag } from './namedCharacters';

export interface CharacterEntry {
  codePoint: number;
  char: string;
  display: string;
  hex: string;
  category: Category;
  utf8: string;
  count: number;
  abbr: string | null;
  label: string | null;
  flag: Flag | null;
  firstLine: number;
  firstColumn: number;
}

export interface CharacterTable {
  chars: CharacterEntry[];
  distinct: number;
  truncated: boolean;
  flagged: CharacterEntry[];
  flaggedCount: number;
}

export const ROW_LIMIT = 500;

/** What is known of a code point apart from where and how often it occurs. */
type Description = Omit<CharacterEntry, 'count' | 'firstLine' | 'firstColumn'>;

export function describe(code: number, char: string): Description {
  const category = categoryOf(char);
  const name = characterName(code);
  const abbr = name?.abbr ?? null;
  const flag = name?.flag ?? (category === 'format' ? 'invisible' : null);
  let display = char;
  if (name && (flag || category === 'whitespace' || category === 'control')) display = name.abbr;
  else if (category === 'mark') display = `◌${char}`;
  else if (category === 'format' || category === 'surrogate') display = abbr ?? '◌';
  const label =
    name?.label ?? (category === 'format' ? 'Format character' : category === 'surrogate' ? 'Lone surrogate' : null);
  return { codePoint: code, char, display, hex: hexCode(code), category, utf8: utf8Hex(code), abbr, label, flag };
}

export function characterTable(text: string, limit = ROW_LIMIT): CharacterTable {
  // Counts and first positions by code point; the description is made once per entry.
  const seen = new Map<number, { count: number; line: number; column: number }>();
  let line = 1;
  let column = 1;
  let previous = -1;
  for (let i = 0; i < text.length; i++) {
    const code = codePointAt(text, i);
    if (code > 0xffff) i++;
    const entry = seen.get(code);
    if (entry) entry.count++;
    else seen.set(code, { count: 1, line, column });
    if (code === 0x0a) {
      if (previous !== 0x0d) line++;
      column = 1;
    } else if (code === 0x0d) {
      line++;
      column = 1;
    } else column++;
    previous = code;
  }

  const chars: CharacterEntry[] = [];
  const flagged: CharacterEntry[] = [];
  let flaggedCount = 0;
  for (const [code, { count, line: firstLine, column: firstColumn }] of seen) {
    const shown = chars.length < limit;
    const description = describeCached(code);
    if (!shown && !description.flag) continue;
    const entry = { ...description, count, firstLine, firstColumn };
    if (shown) chars.push(entry);
    if (entry.flag) {
      flagged.push(entry);
      flaggedCount += count;
    }
  }
  return { chars, distinct: seen.size, truncated: seen.size > limit, flagged, flaggedCount };
}

const descriptions = new Map<number, Description>();

function describeCached(code: number): Description {
  let description = descriptions.get(code);
  if (!description) {
    description = describe(code, code > 0xffff ? String.fromCodePoint(code) : String.fromCharCode(code));
    descriptions.set(code, description);
  }
  return description;
}

/** The text without the characters that are flagged (named, by rule, or format characters). */
export function withoutFlagged(text: string): string {
  let kept = '';
  let from = 0;
  for (let i = 0; i < text.length; i++) {
    const code = codePointAt(text, i);
    const size = code > 0xffff ? 2 : 1;
    if (describeCached(code).flag) {
      kept += text.slice(from, i);
      from = i + size;
    }
    i += size - 1;
  }
  return kept + text.slice(from);
}
