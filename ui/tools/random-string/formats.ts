import type { Choice } from '../../widgets';
import type { Format } from './randomStringCore';

export const FORMATS: readonly Choice<Format>[] = [
  { value: 'nanoid', label: 'Nano ID' },
  { value: 'custom', label: 'Custom' },
  { value: 'hex', label: 'Hex' },
  { value: 'base64url', label: 'Base64URL' },
];

/** What the length means for each format, its range and its start value (as the core's lengthRule). */
export const LENGTH_RULES: Record<Format, { min: number; max: number; start: number; bytes: boolean }> = {
  nanoid: { min: 1, max: 256, start: 21, bytes: false },
  custom: { min: 1, max: 256, start: 21, bytes: false },
  hex: { min: 1, max: 128, start: 16, bytes: true },
  base64url: { min: 1, max: 128, start: 32, bytes: true },
};

export const COUNT_RULE = { min: 1, max: 500, start: 1 };
