// Inspecting a video in the tool's worker: the worker holds the File and reads the
// slices the core asks for synchronously, so only headers and metadata are read
// (the count of bytes read comes back with the answer). Every byte is untrusted,
// so the page never runs the readers itself.
import { CORE_UNAVAILABLE, CoreFailure } from '../../lib/core/failure';
import type { Core } from '../../lib/core/loadCore';
import type { CoreTask } from '../../lib/core/useCoreTask';
import { videoMetadataCore, type VideoAnswer, type VideoOptions } from './videoMetadataCore';

export interface VideoInput {
  file: Blob;
  options: VideoOptions;
}

export type VideoResult = VideoAnswer & { bytesRead: number };

const TIME_LIMIT_MS = 60_000;

export const startVideoWorker = () => new Worker(new URL('./videoMetadataWorker.ts', import.meta.url), { type: 'module' });

/** Runs in the worker, where files can be read synchronously. */
export function inspectInWorker(core: Core, input: VideoInput): VideoResult {
  const reader = new FileReaderSync();
  let bytesRead = 0;
  const read = (offset: number, length: number) => {
    if (offset < 0 || offset + length > input.file.size) return null;
    try {
      const bytes = new Uint8Array(reader.readAsArrayBuffer(input.file.slice(offset, offset + length)));
      bytesRead += bytes.length;
      return bytes;
    } catch {
      return null;
    }
  };
  const answer = videoMetadataCore(core).inspect(input.file.size, input.options, read);
  return { ...answer, bytesRead };
}

export const INSPECTION_TASK: CoreTask<VideoInput, VideoResult> = {
  page: () => {
    throw new CoreFailure(CORE_UNAVAILABLE, 'unavailable');
  },
  worker: { start: startVideoWorker, request: (input) => ({ name: 'inspect', args: [input] }) },
  offPage: () => true,
  timeoutMs: TIME_LIMIT_MS,
};

export const INSPECTION_TIME_LIMIT_MS = TIME_LIMIT_MS;
