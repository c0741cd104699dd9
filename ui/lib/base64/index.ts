// Base64, Base32, hex and data URLs for the tools. The table routines are plain
// functions; the codecs need the core's module, so they resolve once it has loaded
// (or use `loadByteCodec` for many calls after one wait).
import { loadByteCodec, type Base32Options } from './byteCodec';
import type { CodecResult } from './messages';

export { byteCodecFor, createByteCodec, loadByteCodec, type Base32Options, type ByteCodec } from './byteCodec';
export { base64Core, type CoreCodec } from './coreCodec';
export { dataUrlPrefix, parseDataUrl, OCTET_STREAM, type ParsedDataUrl } from './dataUrl';
export { extensionForMime, sniffMimeType } from './mime';
export { BASE32_EMPTY, BASE32_LENGTH, BASE64_EMPTY, BASE64_FORMAT, type CodecResult } from './messages';
export { nativeBase64, type NativeBase64 } from './nativeBase64';

export async function encodeBase64(bytes: Uint8Array, options?: { urlSafe?: boolean }): Promise<string> {
  return (await loadByteCodec()).encodeBase64(bytes, options);
}

export async function decodeBase64(text: string): Promise<CodecResult<Uint8Array>> {
  return (await loadByteCodec()).decodeBase64(text);
}

export async function toDataUrl(bytes: Uint8Array, mimeType: string): Promise<string> {
  return (await loadByteCodec()).toDataUrl(bytes, mimeType);
}

export async function encodeBase32(bytes: Uint8Array, options?: Base32Options): Promise<string> {
  return (await loadByteCodec()).encodeBase32(bytes, options);
}

export async function decodeBase32(text: string, options?: Pick<Base32Options, 'hex'>): Promise<CodecResult<Uint8Array>> {
  return (await loadByteCodec()).decodeBase32(text, options);
}

export async function toHex(bytes: Uint8Array): Promise<string> {
  return (await loadByteCodec()).toHex(bytes);
}
