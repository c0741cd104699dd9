// The byte codecs of the core (core/lib/codec) through its WebAssembly module, typed
// (core/tools/base64/bindings.cpp): Base32 and hex everywhere, Base64 where the
// engine has no Base64 of its own. A failure of the module itself is thrown as a
// CoreFailure, since no input can cause it.
import { defineFacade, inputError } from '../core/facade';
import { utf8, type CoreArgument } from '../core/coreModule';
import { CoreFailure } from '../core/failure';
import type { Core } from '../core/loadCore';
import type { CodecResult } from './messages';

const ascii = new TextDecoder();

export interface CoreCodec {
  encode(bytes: Uint8Array, urlSafe: boolean): string;
  decode(text: string): CodecResult<Uint8Array>;
  base32Encode(bytes: Uint8Array, hex: boolean, padding: boolean): string;
  base32Decode(text: string, hex: boolean): CodecResult<Uint8Array>;
  hexEncode(bytes: Uint8Array): string;
}

function makeCodec(core: Core): CoreCodec {
  // The result stays in the module until it has been read once: no copy for text.
  const run = <T>(name: string, args: CoreArgument[], read: (bytes: Uint8Array) => T): CodecResult<T> => {
    const result = core.callHeld(name, ...args);
    if (!result.ok) return { ok: false, error: inputError(result.error).message };
    try {
      return { ok: true, value: read(result.value.bytes) };
    } finally {
      result.value.release();
    }
  };
  const text = (name: string, args: CoreArgument[]): string => {
    const result = run(name, args, (bytes) => ascii.decode(bytes));
    // Encoding has no input errors: a message here is the module's own.
    if (!result.ok) throw new CoreFailure(result.error, 'crashed');
    return result.value;
  };
  const copy = (bytes: Uint8Array) => bytes.slice();
  return {
    encode: (bytes, urlSafe) => text('base64Encode', [bytes, urlSafe ? 1 : 0]),
    decode: (input) => run('base64Decode', [utf8(input)], copy),
    base32Encode: (bytes, hex, padding) => text('base64Base32Encode', [bytes, hex ? 1 : 0, padding ? 1 : 0]),
    base32Decode: (input, hex) => run('base64Base32Decode', [input, hex ? 1 : 0], copy),
    hexEncode: (bytes) => text('base64HexEncode', [bytes]),
  };
}

export const base64Core = defineFacade(
  'Base64',
  ['base64Encode', 'base64Decode', 'base64Base32Encode', 'base64Base32Decode', 'base64HexEncode'],
  makeCodec,
);
