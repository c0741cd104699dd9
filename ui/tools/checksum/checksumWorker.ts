// Checksum's worker: files and long texts are checksummed here, off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { checksumCore, type ChecksumRequest } from './checksumCore';

serveCoreTasks({
  checksum: (core: Core, request: ChecksumRequest) => checksumCore(core).run(request),
});
