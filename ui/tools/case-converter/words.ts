// Words of a name or phrase, found with the engine's Unicode properties (Lu
// upper-case, Ll lower-case, N digits, and the letters without case).
export interface Word {
  original: string;
  lower: string;
  acronym: boolean;
}

// Tried in this order at each position; the first that matches takes its word.
const PATTERNS = [
  /\p{Lu}{2,}\p{N}*s(?!\p{Ll})/uy, // a plural acronym: "IDs"
  /\p{Lu}+\p{N}*(?!\p{Ll})/uy, // an acronym: "HTTP" in "HTTPServer"
  /\p{Lu}?\p{Ll}+\p{N}*/uy, // "Server", "base64"
  /\p{N}+\p{Ll}*/uy, // "2nd"
  /[\p{Lt}\p{Lm}\p{Lo}]+\p{N}*/uy, // letters without case, title-case and modifier letters
];
const SEPARATORS = /[^\p{L}\p{N}]+/u;
const HAS_LOWER = /\p{Ll}/u;
const HAS_UPPER = /\p{Lu}/u;
const UPPER_THEN_LOWER = /\p{Lu}\p{Ll}/u;

export function splitWords(line: string, keepAcronyms: boolean): Word[] {
  const words: Word[] = [];
  const lineHasLower = HAS_LOWER.test(line);
  for (const piece of line.split(SEPARATORS)) {
    let at = 0;
    while (at < piece.length) {
      let taken: string | null = null;
      for (const pattern of PATTERNS) {
        pattern.lastIndex = at;
        const match = pattern.exec(piece);
        if (match) {
          taken = match[0];
          break;
        }
      }
      if (!taken) {
        at += piece.codePointAt(at)! > 0xffff ? 2 : 1; // taken by no pattern: dropped
        continue;
      }
      at += taken.length;
      const acronym =
        keepAcronyms && lineHasLower && HAS_UPPER.test(taken) && !UPPER_THEN_LOWER.test(taken.replace(/s$/, ''));
      words.push({ original: taken, lower: taken.toLowerCase(), acronym });
    }
  }
  return words;
}

export function capitalised(word: Word): string {
  if (word.acronym) return word.original;
  const [first = '', ...rest] = Array.from(word.lower);
  return first.toUpperCase() + rest.join('');
}
