// PHP Tools' worker: converts large inputs off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { phpCore, type PhpRequest } from './phpCore';

serveCoreTasks({
  convert: (core: Core, request: PhpRequest) => phpCore(core).convert(request),
});
