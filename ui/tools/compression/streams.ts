// The engine's compression streams. Inflation counts the output as it arrives and
// cancels the stream the moment it passes the limit, so a small crafted input never
// makes the page hold more than the limit.
import type { StreamFormat } from './compressionCore';
import { ChunkBudget, type Inflated } from './chunkBudget';
import { inflateWithFflate } from './fallbackInflate';

export type { Inflated } from './chunkBudget';

export const OUTPUT_LIMIT = 52_428_800;

const handled = new Map<StreamFormat, boolean>();

/** Whether the engine's streams take this format (asked once, not assumed). */
export function engineHandles(format: StreamFormat): boolean {
  let answer = handled.get(format);
  if (answer === undefined) {
    try {
      new DecompressionStream(format);
      new CompressionStream(format);
      answer = true;
    } catch {
      answer = false;
    }
    handled.set(format, answer);
  }
  return answer;
}

// The input goes in slices pulled as the output is read: handed over whole, the
// engine would inflate all of it at once and queue every output chunk before the
// first read, gigabytes for a crafted stream. One slice inflates to at most about
// a thousand times its size, so the budget is never passed by more than that.
const INFLATE_SLICE = 4096;
const DEFLATE_SLICE = 1 << 20;

function streamOf(bytes: Uint8Array, slice: number): ReadableStream<BufferSource> {
  let at = 0;
  return new ReadableStream<BufferSource>({
    pull(controller) {
      if (at >= bytes.length) {
        controller.close();
        return;
      }
      controller.enqueue(bytes.subarray(at, at + slice) as Uint8Array<ArrayBuffer>);
      at += slice;
    },
  });
}

async function collect(
  reader: ReadableStreamDefaultReader<Uint8Array>,
  limit: number,
  signal?: AbortSignal,
): Promise<Inflated> {
  const budget = new ChunkBudget(limit);
  for (;;) {
    const { done, value } = await reader.read();
    if (done) return { ok: true, output: budget.joined() };
    const kept = budget.add(value);
    if (!kept || signal?.aborted) {
      void reader.cancel().catch(() => undefined);
      return { ok: false, tooLarge: !kept };
    }
  }
}

export async function inflate(
  bytes: Uint8Array,
  format: StreamFormat,
  limit = OUTPUT_LIMIT,
  signal?: AbortSignal,
): Promise<Inflated> {
  if (!engineHandles(format)) return inflateWithFflate(bytes, format, limit, signal);
  const reader = streamOf(bytes, INFLATE_SLICE).pipeThrough(new DecompressionStream(format)).getReader();
  try {
    return await collect(reader, limit, signal);
  } catch {
    return { ok: false, tooLarge: false };
  }
}

export async function deflate(bytes: Uint8Array, format: StreamFormat): Promise<Uint8Array> {
  const reader = streamOf(bytes, DEFLATE_SLICE).pipeThrough(new CompressionStream(format)).getReader();
  const packed = await collect(reader, Infinity);
  if (!packed.ok) throw new Error('The compressor failed.');
  return packed.output;
}

/** The output as text when it is well-formed UTF-8, else null. */
export function strictText(output: Uint8Array): string | null {
  try {
    return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(output);
  } catch {
    return null;
  }
}

