import type { ImageFormat } from '../../lib/image';

export type FormatChoice = 'original' | ImageFormat;

export const FORMAT_CHOICES: readonly { value: FormatChoice; label: string }[] = [
  { value: 'original', label: 'Keep Original Format' },
  { value: 'jpeg', label: 'Convert to JPEG' },
  { value: 'png', label: 'Convert to PNG' },
  { value: 'webp', label: 'Convert to WebP' },
  { value: 'avif', label: 'Convert to AVIF' },
];

/** What the choosers accept and the type check keeps. */
export const ACCEPTED_TYPES = ['image/jpeg', 'image/png', 'image/webp'];
export const ACCEPT = ACCEPTED_TYPES.join(',');

export function isAcceptedType(type: string): boolean {
  return ACCEPTED_TYPES.includes(type);
}

function ownFormat(mimeType: string): ImageFormat | null {
  switch (mimeType) {
    case 'image/jpeg':
    case 'image/jpg':
      return 'jpeg';
    case 'image/png':
      return 'png';
    case 'image/webp':
      return 'webp';
    default:
      return null;
  }
}

/** The format a file is written in: its own for "original", else the chosen one. */
export function effectiveFormat(choice: FormatChoice, mimeType: string): ImageFormat | null {
  return choice === 'original' ? ownFormat(mimeType) : choice;
}

/** The name without its last extension (a leading dot is not one). */
export function withoutExtension(name: string): string {
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(0, dot) : name;
}

/** The input name with its last extension replaced; jpeg is written "jpg". */
export function outputName(name: string, format: ImageFormat): string {
  return `${withoutExtension(name)}.${format === 'jpeg' ? 'jpg' : format}`;
}
