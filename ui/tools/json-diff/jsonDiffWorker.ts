// JSON Diff's worker: reads and compares large documents off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { detachedComparison, type DiffInput } from './diffTask';
import { jsonDiffCore } from './jsonDiffCore';

serveCoreTasks({
  diff: (core: Core, input: DiffInput) => detachedComparison(jsonDiffCore(core), input),
});
