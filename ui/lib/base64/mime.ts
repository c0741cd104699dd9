const SIGNATURES: readonly { start: readonly number[]; type: string }[] = [
  { start: [0x89, 0x50, 0x4e, 0x47], type: 'image/png' },
  { start: [0xff, 0xd8, 0xff], type: 'image/jpeg' },
  { start: [0x47, 0x49, 0x46, 0x38], type: 'image/gif' },
  { start: [0x25, 0x50, 0x44, 0x46], type: 'application/pdf' },
  { start: [0x50, 0x4b, 0x03, 0x04], type: 'application/zip' },
];
const RIFF = [0x52, 0x49, 0x46, 0x46];

const startsWith = (bytes: Uint8Array, start: readonly number[]) =>
  bytes.length >= start.length && start.every((byte, i) => bytes[i] === byte);

/**
 * The type whose signature the bytes start with, tested in order; null when none matches.
 * The command line sniffs in the core; both run core/lib/codec/tests/mime_sniff.twin.json.
 */
export function sniffMimeType(bytes: Uint8Array): string | null {
  for (const { start, type } of SIGNATURES) if (startsWith(bytes, start)) return type;
  // A RIFF container whose form type begins "WE" (WEBP).
  if (startsWith(bytes, RIFF) && bytes.length >= 10 && bytes[8] === 0x57 && bytes[9] === 0x45) return 'image/webp';
  return null;
}

const EXTENSIONS: Readonly<Record<string, string>> = {
  'image/png': 'png',
  'image/jpeg': 'jpg',
  'image/gif': 'gif',
  'image/webp': 'webp',
  'image/svg+xml': 'svg',
  'image/bmp': 'bmp',
  'image/x-icon': 'ico',
  'application/pdf': 'pdf',
  'application/json': 'json',
  'application/zip': 'zip',
  'text/plain': 'txt',
  'text/html': 'html',
  'text/css': 'css',
  'text/csv': 'csv',
};

/** The usual extension of a type (looked up lower-cased), "bin" for any other. */
export function extensionForMime(mimeType: string): string {
  const type = mimeType.toLowerCase();
  return Object.hasOwn(EXTENSIONS, type) ? EXTENSIONS[type] : 'bin';
}
