// The calculator's worker: long lists are merged here, off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { runList, type ListInput } from './ipCidrTasks';

serveCoreTasks({
  list: (core: Core, input: ListInput) => runList(core, input),
});
