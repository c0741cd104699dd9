// Decompressing read input through the engine's streams, then deciding text or binary.
import type { CoreTask } from '../../lib/core/useCoreTask';
import type { CompressedInput, DescribeRequest, ReadResult } from './compressionCore';
import { inflate, strictText } from './streams';

export interface DecompressJob {
  read: ReadResult;
  fileName: string;
}

/** What the describe task needs, or the read's own error. */
export type DecompressOutcome = { ok: true; describe: DescribeRequest } | { ok: false; message: string };

export async function runDecompress(job: DecompressJob, signal: AbortSignal): Promise<DecompressOutcome> {
  if (!job.read.ok) return { ok: false, message: job.read.message };
  const input: CompressedInput = job.read.input;
  const inflated = await inflate(input.bytes, input.format, undefined, signal);
  if (!inflated.ok) return { ok: true, describe: { input, fileName: job.fileName, outcome: inflated } };
  const text = strictText(inflated.output);
  return { ok: true, describe: { input, fileName: job.fileName, outcome: { ok: true, output: inflated.output, text } } };
}

/** The engine's streams on the page, cancelled when a newer job replaces this one. */
export const DECOMPRESS_TASK: CoreTask<DecompressJob, DecompressOutcome> = { onPage: runDecompress };
