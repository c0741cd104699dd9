// For an engine without a compression stream for a format: fflate's streaming
// inflaters under the same byte budget. The input goes in small slices, so the
// output of one slice (at most about a thousand times its size) cannot carry the
// page far past the limit before the budget stops it.
import { Gunzip, Inflate, Unzlib } from 'fflate';
import type { StreamFormat } from './compressionCore';
import { ChunkBudget, type Inflated } from './chunkBudget';

const SLICE = 4096;

type Inflater = Gunzip | Unzlib | Inflate;

function inflaterFor(format: StreamFormat): Inflater {
  if (format === 'gzip') return new Gunzip();
  if (format === 'deflate') return new Unzlib();
  return new Inflate();
}

// A pause between slices lets the page paint and input arrive on a long stream.
const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function inflateWithFflate(
  bytes: Uint8Array,
  format: StreamFormat,
  limit: number,
  signal?: AbortSignal,
): Promise<Inflated> {
  const budget = new ChunkBudget(limit);
  let overLimit = false;
  const inflater = inflaterFor(format);
  let finished = false;
  inflater.ondata = (chunk, final) => {
    if (!overLimit && !budget.add(chunk)) overLimit = true;
    if (final) finished = true;
  };
  try {
    for (let at = 0; at < bytes.length || at === 0; at += SLICE) {
      const last = at + SLICE >= bytes.length;
      inflater.push(bytes.subarray(at, at + SLICE), last);
      if (overLimit) return { ok: false, tooLarge: true };
      if (signal?.aborted) return { ok: false, tooLarge: false };
      if (last) break;
      if ((at / SLICE) % 256 === 255) await nextTurn();
    }
  } catch {
    return { ok: false, tooLarge: false };
  }
  if (!finished) return { ok: false, tooLarge: false };
  const output = budget.joined();
  return format !== 'gzip' || trailerSizeMatches(bytes, output.length)
    ? { ok: true, output }
    : { ok: false, tooLarge: false };
}

// fflate's streaming GZIP reader does not check the trailer, so a stream cut inside
// it would pass; its last four bytes hold the output's size modulo 2^32.
function trailerSizeMatches(bytes: Uint8Array, size: number): boolean {
  if (bytes.length < 18) return false;
  const view = new DataView(bytes.buffer, bytes.byteOffset + bytes.length - 4, 4);
  return view.getUint32(0, true) === size % 2 ** 32;
}
