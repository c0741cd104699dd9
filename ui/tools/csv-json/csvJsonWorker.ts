// CSV to JSON's worker: converts large inputs off the page's thread.
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { csvJsonCore, type ConvertRequest } from './csvJsonCore';

serveCoreTasks({
  convert: (core: Core, request: ConvertRequest) => csvJsonCore(core).convert(request),
});
