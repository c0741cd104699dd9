// The converter's three kinds of work, the same on the page and in its worker:
// encoding, decoding and the data URL of an image file's preview.
import type { ByteCodec } from '../../lib/base64';
import { decodeInput, decodeResult, type DecodeResult, type Encoding } from './decodeResult';
import { encodeOutput, type EncodeOutput, type EncodeSettings } from './encodeOutput';
import type { LoadedFile } from './loadedFile';

export interface DecodeRequest {
  text: string;
  encoding: Encoding;
  hexAlphabet: boolean;
}

export const CODEC_WORK = {
  encode: (codec: ByteCodec, settings: EncodeSettings): EncodeOutput => encodeOutput(codec, settings),
  decode: (codec: ByteCodec, { text, encoding, hexAlphabet }: DecodeRequest): DecodeResult =>
    decodeResult(codec, decodeInput(codec, text, encoding, hexAlphabet)),
  preview: (codec: ByteCodec, file: LoadedFile): string => codec.toDataUrl(file.bytes, file.mimeType),
};

export type CodecWorkName = keyof typeof CODEC_WORK;
