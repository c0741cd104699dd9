// The Email Reader's worker: every message is read here, with its own core
// instance, so that a hostile file can only stop this worker.
import type { Core } from '../core/loadCore';
import { serveCoreTasks, Transferred } from '../core/serveCoreTasks';
import { readMessage } from './readMessage';

serveCoreTasks({
  read(core: Core, source: Uint8Array | Blob) {
    const bytes = source instanceof Blob ? new Uint8Array(new FileReaderSync().readAsArrayBuffer(source)) : source;
    const result = readMessage(core, bytes);
    return new Transferred(
      result,
      result.ok ? result.message.attachments.map((attachment) => attachment.bytes.buffer as ArrayBuffer) : [],
    );
  },
});
