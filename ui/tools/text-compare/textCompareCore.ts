// Text Compare's typed calls into the core (core/tools/text-compare/bindings.cpp).
// Only id arrays cross: the caller interns its lines, tokens or code points.
import { defineFacade } from '../../lib/core/facade';
import { CoreFailure } from '../../lib/core/failure';
import type { Core } from '../../lib/core/loadCore';

export type EditOp = 0 | 1 | 2; // equal, delete, insert

const bytesOf = (ids: Int32Array) => new Uint8Array(ids.buffer, ids.byteOffset, ids.byteLength);

function bytes(core: Core, name: string, ...args: (Uint8Array | number)[]): Uint8Array {
  const result = core.call(name, ...args);
  if (!result.ok) throw new CoreFailure(result.error.message, result.error.failure ?? 'unavailable');
  if (typeof result.value === 'string') throw new CoreFailure(`Failed to read bytes from ${name}`, 'unavailable');
  return result.value;
}

/** The 32-bit words textCompareLines answers with (layout in bindings.cpp). */
export function wordsOf(answer: Uint8Array): Int32Array {
  return new Int32Array(answer.buffer, answer.byteOffset, answer.byteLength >>> 2);
}

export const textCompareCore = defineFacade('Text Compare', ['textCompareLines', 'textCompareOps'], (core) => ({
  /** The comparison records of two texts' line ids; bit 0/1 of emptyFlags: original/modified text is empty. */
  lines(original: Int32Array, modified: Int32Array, emptyFlags: number): Int32Array {
    return wordsOf(bytes(core, 'textCompareLines', bytesOf(original), bytesOf(modified), emptyFlags));
  },
  ops(a: Int32Array, b: Int32Array): Uint8Array {
    return bytes(core, 'textCompareOps', bytesOf(a), bytesOf(b));
  },
}));

export type TextCompareCore = ReturnType<typeof textCompareCore>;
