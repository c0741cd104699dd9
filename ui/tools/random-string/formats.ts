import type { Choice } from '../../widgets';
import rules from '../../../core/tools/random-string/length_rules.twin.json';
import type { Format } from './randomStringCore';

export const FORMATS: readonly Choice<Format>[] = [
  { value: 'nanoid', label: 'Nano ID' },
  { value: 'custom', label: 'Custom' },
  { value: 'hex', label: 'Hex' },
  { value: 'base64url', label: 'Base64URL' },
];

/** What the length means for each format, its range and its start value (the core's lengthRule is tested against this table). */
export const LENGTH_RULES: Record<Format, { min: number; max: number; start: number; bytes: boolean }> = rules.lengths;

export const COUNT_RULE = rules.count;
