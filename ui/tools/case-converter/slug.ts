// URL slugs: ASCII letters and digits only, accents removed, joined by the separator.
const LETTERS: Record<string, string> = {
  ß: 'ss', ẞ: 'SS', æ: 'ae', Æ: 'AE', ø: 'o', Ø: 'O', đ: 'd', Đ: 'D', ð: 'd', Ð: 'D',
  ł: 'l', Ł: 'L', þ: 'th', Þ: 'TH', œ: 'oe', Œ: 'OE', ı: 'i',
};
const TABLE = new RegExp(`[${Object.keys(LETTERS).join('')}]`, 'gu');

export interface SlugOptions {
  separator: '-' | '_';
  keepCase: boolean;
  /** 0: no limit. */
  maxLength: number;
}

/** The field's text as a maximum length: the floor of a positive number, else 0 (none). */
export function maxLengthOf(text: string): number {
  const value = Math.floor(Number(text));
  return text.trim() !== '' && Number.isFinite(value) && value > 0 ? value : 0;
}

export function slugOf(line: string, { separator, keepCase, maxLength }: SlugOptions): string {
  let text = line.replace(TABLE, (letter) => LETTERS[letter]).normalize('NFKD').replace(/\p{M}/gu, '').replace(/['’]/g, '');
  if (!keepCase) text = text.toLowerCase();
  const parts = text.split(/[^A-Za-z0-9]+/).filter((part) => part !== '');
  if (maxLength === 0) return parts.join(separator);
  let slug = '';
  for (const part of parts) {
    const next = slug === '' ? part : `${slug}${separator}${part}`;
    if (next.length > maxLength) return slug === '' ? part.slice(0, maxLength) : slug;
    slug = next;
  }
  return slug;
}

/** Each line's slug (lines are not trimmed: the split drops the spaces anyway). */
export const slugLines = (input: string, options: SlugOptions) =>
  input
    .split(/\r?\n/)
    .map((line) => slugOf(line, options))
    .join('\n');
