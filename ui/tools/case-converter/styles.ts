// The naming styles, each built from a line's words (lowercase and UPPERCASE from the line itself).
import { capitalised, splitWords, type Word } from './words';

export const STYLES = [
  'camelCase',
  'PascalCase',
  'snake_case',
  'UPPER_SNAKE_CASE',
  'kebab-case',
  'Train-Case',
  'dot.case',
  'Title Case',
  'Sentence case',
  'lowercase',
  'UPPERCASE',
] as const;
export type Style = (typeof STYLES)[number];

const lowers = (words: Word[]) => words.map((word) => word.lower);

const BUILDERS: Record<Style, (words: Word[], line: string) => string> = {
  camelCase: (words) => words.map((word, index) => (index === 0 ? word.lower : capitalised(word))).join(''),
  PascalCase: (words) => words.map(capitalised).join(''),
  snake_case: (words) => lowers(words).join('_'),
  UPPER_SNAKE_CASE: (words) => lowers(words).join('_').toUpperCase(),
  'kebab-case': (words) => lowers(words).join('-'),
  'Train-Case': (words) => words.map(capitalised).join('-'),
  'dot.case': (words) => lowers(words).join('.'),
  'Title Case': (words) => words.map(capitalised).join(' '),
  'Sentence case': (words) =>
    words.map((word, index) => (index === 0 ? capitalised(word) : word.acronym ? word.original : word.lower)).join(' '),
  lowercase: (_, line) => line.toLowerCase(),
  UPPERCASE: (_, line) => line.toUpperCase(),
};

/** Every line (LF or CR LF) trimmed and converted on its own; blank lines stay blank. */
export function convertLines(input: string, style: Style, keepAcronyms: boolean): string {
  return input
    .split(/\r?\n/)
    .map((raw) => {
      const line = raw.trim();
      return line === '' ? '' : BUILDERS[style](splitWords(line, keepAcronyms), line);
    })
    .join('\n');
}

/** Lines with content other than white space. */
export const contentLines = (input: string) => input.split(/\r?\n/).filter((line) => line.trim() !== '').length;
