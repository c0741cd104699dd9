// What the encode direction shows: a data URL of the file, or the Base64 or Base32
// of the file's bytes or of the text's UTF-8.
import type { ByteCodec } from '../../lib/base64';
import type { Encoding } from './decodeResult';
import type { LoadedFile } from './loadedFile';

export interface EncodeSettings {
  file: LoadedFile | null;
  text: string;
  encoding: Encoding;
  urlSafe: boolean;
  hexAlphabet: boolean;
  padding: boolean;
  dataUri: boolean;
}

export interface EncodeOutput {
  output: string;
  /** The file's size, or the text's UTF-8 length. */
  inputBytes: number;
}

const utf8 = new TextEncoder();

export function encodeOutput(codec: ByteCodec, settings: EncodeSettings): EncodeOutput {
  const { file, encoding } = settings;
  if (file && settings.dataUri && encoding === 'base64') {
    return { output: codec.toDataUrl(file.bytes, file.mimeType), inputBytes: file.size };
  }
  const bytes = file ? file.bytes : utf8.encode(settings.text);
  if (bytes.length === 0) return { output: '', inputBytes: 0 };
  const output =
    encoding === 'base64'
      ? codec.encodeBase64(bytes, { urlSafe: settings.urlSafe })
      : codec.encodeBase32(bytes, { hex: settings.hexAlphabet, padding: settings.padding });
  return { output, inputBytes: bytes.length };
}
