// Text Compare's worker: compares large texts off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { compareTexts, type CompareInput } from './comparison';
import { textCompareCore } from './textCompareCore';

serveCoreTasks({
  compare: (core: Core, input: CompareInput) => compareTexts(textCompareCore(core), input),
});
