// The converter's work as compute-hook tasks: on the page up to a megabyte, in the
// converter's worker above, so a large file never holds up the page.
import { byteCodecFor } from '../../lib/base64';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { CODEC_WORK, type CodecWorkName, type DecodeRequest } from './codecWork';
import type { DecodeResult } from './decodeResult';
import type { EncodeOutput, EncodeSettings } from './encodeOutput';
import type { LoadedFile } from './loadedFile';

/** Inputs above this many bytes (or characters) are converted in the worker. */
export const WORKER_BYTES = 1 << 20;
/** Several hundred megabytes convert in a few seconds; past this something is wrong. */
const TIME_LIMIT_MS = 120_000;

const startWorker = () => new Worker(new URL('./codecWorker.ts', import.meta.url), { type: 'module' });

function codecTask<I, T>(name: CodecWorkName, size: (input: I) => number): CoreTask<I, T> {
  const run = CODEC_WORK[name] as unknown as (codec: ReturnType<typeof byteCodecFor>, input: I) => T;
  return {
    page: (core, input) => run(byteCodecFor(core), input),
    worker: { start: startWorker, request: (input) => ({ name, args: [input] }) },
    offPage: (input) => size(input) > WORKER_BYTES,
    timeoutMs: TIME_LIMIT_MS,
  };
}

export const ENCODE_TASK = codecTask<EncodeSettings, EncodeOutput>('encode', (settings) => settings.file?.size ?? settings.text.length);
export const DECODE_TASK = codecTask<DecodeRequest, DecodeResult>('decode', (request) => request.text.length);
export const PREVIEW_TASK = codecTask<LoadedFile, string>('preview', (file) => file.size);
