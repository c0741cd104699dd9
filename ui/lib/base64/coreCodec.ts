// The byte codecs of the core (core/lib/codec) through its WebAssembly module:
// Base32 and hex everywhere, Base64 where the engine has no Base64 of its own.
import type { Core } from '../core/loadCore';
import { utf8, type CoreArgument } from '../core/coreModule';
import type { CodecResult } from './messages';

const ascii = new TextDecoder();

/** A failure of the module itself (not of the input): thrown, since no input can cause it. */
export class CoreCodecError extends Error {}

export interface CoreCodec {
  base64Encode(bytes: Uint8Array, urlSafe: boolean): string;
  base64Decode(text: string): CodecResult<Uint8Array>;
  base32Encode(bytes: Uint8Array, hex: boolean, padding: boolean): string;
  base32Decode(text: string, hex: boolean): CodecResult<Uint8Array>;
  hexEncode(bytes: Uint8Array): string;
}

export function coreCodec(core: Core): CoreCodec {
  // The result stays in the module until it has been read once: no copy for text.
  const run = <T>(name: string, args: CoreArgument[], read: (bytes: Uint8Array) => T): CodecResult<T> => {
    const result = core.callHeld(name, ...args);
    if (!result.ok) {
      if (result.error.failure) throw new CoreCodecError(result.error.message);
      return { ok: false, error: result.error.message };
    }
    try {
      return { ok: true, value: read(result.value.bytes) };
    } finally {
      result.value.release();
    }
  };
  const text = (name: string, args: CoreArgument[]): string => {
    const result = run(name, args, (bytes) => ascii.decode(bytes));
    if (!result.ok) throw new CoreCodecError(result.error);
    return result.value;
  };
  const copy = (bytes: Uint8Array) => bytes.slice();
  return {
    base64Encode: (bytes, urlSafe) => text('base64Encode', [bytes, urlSafe ? 1 : 0]),
    base64Decode: (input) => run('base64Decode', [utf8(input)], copy),
    base32Encode: (bytes, hex, padding) => text('base32Encode', [bytes, hex ? 1 : 0, padding ? 1 : 0]),
    base32Decode: (input, hex) => run('base32Decode', [input, hex ? 1 : 0], copy),
    hexEncode: (bytes) => text('hexEncode', [bytes]),
  };
}
