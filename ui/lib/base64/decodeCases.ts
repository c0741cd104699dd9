// Texts and what decoding them gives, shared by the unit tests of both Base64
// engines and the end-to-end test of the tool (which runs each engine in a browser).
import { BASE32_EMPTY, BASE32_LENGTH, BASE64_EMPTY, BASE64_FORMAT } from './messages';

/** The decoded bytes as text (Latin-1 for bytes above 0x7f), or the error. */
export type DecodeOutcome = { text: string } | { error: string };

export const BASE64_DECODE_CASES: readonly { input: string; want: DecodeOutcome }[] = [
  { input: 'SGVsbG8', want: { text: 'Hello' } },
  { input: 'SGVsbG8=', want: { text: 'Hello' } },
  { input: 'SGVs bG8=', want: { text: 'Hello' } },
  { input: '\tSG\r\nVs\vbG8\f=\u00a0\u3000\ufeff\u2028', want: { text: 'Hello' } },
  { input: 'SGVsbG8= =', want: { text: 'Hello' } },
  { input: 'QUJD==', want: { text: 'ABC' } },
  { input: 'QR==', want: { text: 'A' } },
  { input: '-_-_', want: { text: '\xfb\xff\xbf' } },
  { input: '+/+/', want: { text: '\xfb\xff\xbf' } },
  { input: '+_-/', want: { text: '\xfb\xff\xbf' } },
  { input: 'Pz8-Pw', want: { text: '??>?' } },
  { input: '==', want: { text: '' } },
  { input: '', want: { error: BASE64_EMPTY } },
  { input: ' \n\u3000', want: { error: BASE64_EMPTY } },
  { input: 'QUJDR', want: { error: BASE64_FORMAT } },
  { input: 'SG=VsbG8', want: { error: BASE64_FORMAT } },
  { input: 'SGVsbG8===', want: { error: BASE64_FORMAT } },
  { input: 'SGVsbG8*', want: { error: BASE64_FORMAT } },
  { input: 'SGVs\u00e9', want: { error: BASE64_FORMAT } },
  { input: 'SGVs\u0085bG8=', want: { error: BASE64_FORMAT } },
  { input: 'SGVs\ud800bG8=', want: { error: BASE64_FORMAT } },
];

export const BASE32_DECODE_CASES: readonly { input: string; hex: boolean; want: DecodeOutcome }[] = [
  { input: 'my', hex: false, want: { text: 'f' } },
  { input: 'MY======', hex: false, want: { text: 'f' } },
  { input: ' mzxw\u3000 6yq\n', hex: false, want: { text: 'foob' } },
  { input: 'co', hex: true, want: { text: 'f' } },
  { input: '', hex: false, want: { error: BASE32_EMPTY } },
  { input: 'M1', hex: false, want: { error: 'Invalid Base32 character "1" at position 2.' } },
  { input: 'MY=A', hex: false, want: { error: 'Invalid Base32 character "=" at position 3.' } },
  { input: 'C O w', hex: true, want: { error: 'Invalid Base32 character "w" at position 3.' } },
  { input: 'CO\u{1F600}', hex: true, want: { error: 'Invalid Base32 character "\u{1F600}" at position 3.' } },
  { input: 'M', hex: false, want: { error: BASE32_LENGTH } },
  { input: 'MZXW6Y', hex: false, want: { error: BASE32_LENGTH } },
];

export function latin1(bytes: Uint8Array): string {
  let text = '';
  for (const byte of bytes) text += String.fromCharCode(byte);
  return text;
}
