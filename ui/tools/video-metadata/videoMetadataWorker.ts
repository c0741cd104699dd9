// The Video Metadata Cleaner's worker: holds the opened File and inspects it.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks, Transferred, type CoreServed } from '../../lib/core/serveCoreTasks';
import { inspectInWorker, type VideoInput } from './inspection';
import { videoMetadataCore } from './videoMetadataCore';

const tasks = {
  inspect(core: Core, input: VideoInput) {
    const result = inspectInWorker(core, input);
    return new Transferred(result, result.ok ? result.value.patches.map((patch) => patch.bytes.buffer as ArrayBuffer) : []);
  },
  outputName(core: Core, name: string, format: string) {
    return videoMetadataCore(core).outputName(name, format);
  },
};
export type VideoTasks = CoreServed<typeof tasks>;

serveCoreTasks(tasks);
