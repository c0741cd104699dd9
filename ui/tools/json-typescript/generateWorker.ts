// JSON to Code's worker: large samples are read and written off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { typegenCore } from '../../lib/typegen/typegenCore';
import type { GenerateInput } from './generateTask';

serveCoreTasks({
  generate: (core: Core, input: GenerateInput) => typegenCore(core).generateCode(input.json, input.target, input.options),
});
