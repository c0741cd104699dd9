export const OCTET_STREAM = 'application/octet-stream';

export interface ParsedDataUrl {
  mimeType: string;
  /** The payload after ";base64,", trimmed. */
  base64: string;
}

// Leading whitespace, "data:", a type without ";" or ",", any ";parameter" groups,
// ";base64," and the rest, newlines included.
const DATA_URL = /^\s*data:([^;,]*)((?:;[^;,]*)*);base64,([\s\S]*)$/i;

/** "data:" + type + ";base64,"; an empty type becomes "application/octet-stream". */
export function dataUrlPrefix(mimeType: string): string {
  return `data:${mimeType || OCTET_STREAM};base64,`;
}

/** A Base64 data URL's type and payload; null for anything else (also a data URL without ";base64,"). */
export function parseDataUrl(text: string): ParsedDataUrl | null {
  const match = DATA_URL.exec(text);
  if (!match) return null;
  return { mimeType: match[1] || OCTET_STREAM, base64: match[3].trim() };
}
