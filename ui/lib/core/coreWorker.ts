// The shared core worker: runs single bindings by name off the page's thread, so a
// slow input never freezes the page and an abort kills only this.
import type { CoreArgument } from './coreModule';
import { serveCoreTasks } from './serveCoreTasks';

serveCoreTasks({}, { otherwise: (core, name, args) => core.call(name, ...(args as CoreArgument[])) });
