// The Escape Tools' worker: converts long texts off the page's thread.
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { escapeCore, type EscapeRequest } from './escapeCore';

serveCoreTasks({
  run: (core: Core, request: EscapeRequest) => escapeCore(core).run(request),
});
