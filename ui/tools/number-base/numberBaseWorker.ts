// Number Base's worker: reads long inputs off the page's thread.
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { numberBaseCore, type ReadRequest } from './numberBaseCore';

serveCoreTasks({
  read: (core: Core, request: ReadRequest) => numberBaseCore(core).read(request),
});
