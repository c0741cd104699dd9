// The JSON Viewer's worker: reads and renders large inputs off the page's thread,
// keeping the read document in this worker's core between renders.
import { serveCoreTasks, Transferred } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { JsonSession, viewJsonInWorker, type ViewRequest } from './jsonView';

const session = new JsonSession();

serveCoreTasks({
  view(core: Core, request: ViewRequest) {
    const view = viewJsonInWorker(core, session, request);
    return new Transferred(view, view.output?.ok ? [view.output.buffer] : []);
  },
});
