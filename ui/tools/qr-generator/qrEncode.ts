// The level loop around the encoding library: the chosen level, or for Auto
// H then Q with a logo and M then L without; the first level that fits wins.
import QRCode from 'qrcode';

export type Level = 'L' | 'M' | 'Q' | 'H';
export type LevelChoice = 'auto' | Level;

export interface EncodedCode {
  modules: boolean[];
  n: number;
  level: Level;
  version: number;
}

export function levelsToTry(choice: LevelChoice, withLogo: boolean): Level[] {
  if (choice !== 'auto') return [choice];
  return withLogo ? ['H', 'Q'] : ['M', 'L'];
}

// The most characters the largest symbol holds at each level, in its densest mode (digits).
// Every other mode spends more bits on a character, so longer text cannot fit: checking this
// first refuses a long paste at once, where the library's segmentation takes seconds.
export const MOST_CHARACTERS: Record<Level, number> = { L: 7089, M: 5596, Q: 3993, H: 3057 };

/** The code, or null when the payload fits at none of the levels. */
export function encodeQr(payload: string, choice: LevelChoice, withLogo: boolean): EncodedCode | null {
  for (const level of levelsToTry(choice, withLogo)) {
    if (payload.length > MOST_CHARACTERS[level]) continue;
    let symbol: ReturnType<typeof QRCode.create>;
    try {
      symbol = QRCode.create(payload, { errorCorrectionLevel: level });
    } catch {
      continue; // too long at this level
    }
    const n = symbol.modules.size;
    return { modules: Array.from(symbol.modules.data, (bit) => bit === 1), n, level, version: symbol.version };
  }
  return null;
}

export const utf8Length = (text: string) => new TextEncoder().encode(text).length;

export function tooLongNotice(choice: LevelChoice): string {
  if (choice === 'auto') return 'This content is too long for a QR code. Shorten it.';
  const lower = choice === 'L' ? '' : ' or choose a lower level';
  return `This content is too long for a QR code at level ${choice}. Shorten it${lower}.`;
}
