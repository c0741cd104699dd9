// One set of byte codecs for the tools: the engine's Base64 where it has one, the
// core's everywhere else. Both give the same text and the same messages; which one
// runs is decided once, when the codecs are made.
import { loadCore, type Core } from '../core/loadCore';
import { base64Core } from './coreCodec';
import { dataUrlPrefix } from './dataUrl';
import type { CodecResult } from './messages';
import { nativeBase64, type NativeBase64 } from './nativeBase64';

export interface Base32Options {
  /** The base32hex alphabet ("0"-"9", "A"-"V") instead of base32. */
  hex?: boolean;
  /** "=" until the length is a multiple of 8 (the default). */
  padding?: boolean;
}

export interface ByteCodec {
  /** Which Base64 runs: the engine's or the core's. */
  readonly base64Engine: 'native' | 'core';
  /** Standard Base64 with "=" padding; URL-safe: "-" and "_", no padding. */
  encodeBase64(bytes: Uint8Array, options?: { urlSafe?: boolean }): string;
  /** Either alphabet or both mixed, padding optional, whitespace anywhere. */
  decodeBase64(text: string): CodecResult<Uint8Array>;
  /** "data:" + type + ";base64," + standard Base64; an empty type is "application/octet-stream". */
  toDataUrl(bytes: Uint8Array, mimeType: string): string;
  encodeBase32(bytes: Uint8Array, options?: Base32Options): string;
  /** Case, whitespace and missing padding do not matter. */
  decodeBase32(text: string, options?: Pick<Base32Options, 'hex'>): CodecResult<Uint8Array>;
  /** Lower-case hexadecimal, no separators. */
  toHex(bytes: Uint8Array): string;
}

/** The codecs over a loaded core; `native` is the engine's Base64 (null to use the core's). */
export function createByteCodec(core: Core, native: NativeBase64 | null): ByteCodec {
  const fromCore = base64Core(core);
  const encodeBase64 = (bytes: Uint8Array, options?: { urlSafe?: boolean }) =>
    native ? native.encode(bytes, options?.urlSafe ?? false) : fromCore.encode(bytes, options?.urlSafe ?? false);
  return {
    base64Engine: native ? 'native' : 'core',
    encodeBase64,
    decodeBase64: (text) => (native ? native.decode(text) : fromCore.decode(text)),
    toDataUrl: (bytes, mimeType) => dataUrlPrefix(mimeType) + encodeBase64(bytes),
    encodeBase32: (bytes, options) => fromCore.base32Encode(bytes, options?.hex ?? false, options?.padding ?? true),
    decodeBase32: (text, options) => fromCore.base32Decode(text, options?.hex ?? false),
    toHex: (bytes) => fromCore.hexEncode(bytes),
  };
}

// One set of codecs per loaded core: the core loader retries failed loads and
// replaces a core that stopped, and the codecs follow whichever core it gives.
const codecs = new WeakMap<Core, ByteCodec>();

/** The codecs over a loaded core (one set per core, in the page or a worker). */
export function byteCodecFor(core: Core): ByteCodec {
  let codec = codecs.get(core);
  if (!codec) {
    codec = createByteCodec(core, nativeBase64());
    codecs.set(core, codec);
  }
  return codec;
}

/** The codecs over the current core, once it has loaded. */
export async function loadByteCodec(): Promise<ByteCodec> {
  return byteCodecFor(await loadCore());
}
