// The Checksum tool's own sentences and choices.
export type Operation = 'crc' | 'validate' | 'generate';
export type InputFormat = 'text' | 'hex';

export const OPERATIONS: readonly { value: Operation; label: string }[] = [
  { value: 'crc', label: 'CRC' },
  { value: 'validate', label: 'Validate Luhn' },
  { value: 'generate', label: 'Append Luhn check digit' },
];

export const FORMATS: readonly { value: InputFormat; label: string }[] = [
  { value: 'text', label: 'UTF-8 text' },
  { value: 'hex', label: 'Hex bytes' },
];

export const DEFAULT_PRESET = 'CRC-32/ISO-HDLC';
export const TEXT_LIMIT = 1_000_000;
export const TEXT_TOO_LONG = 'Text input is limited to 1 million characters.';
export const FILE_LIMIT = 8 * 1024 * 1024;
export const FILE_TOO_LARGE = 'Files are limited to 8 MiB.';
export const LIMITS = ' Files: up to 8 MiB. Text: up to 1 million characters.';
export const LUHN_STATUS = 'Luhn checks structure, not whether an account exists';

/** "report.pdf · 1,234 bytes" */
export const fileLine = (name: string, size: number) => `${name} · ${size.toLocaleString()} bytes`;
