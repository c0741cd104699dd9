// cURL to Code's worker: converts long commands (a large inline body) off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { curlToCodeCore, type ConversionInput } from './curlToCodeCore';

serveCoreTasks({
  convert: (core: Core, input: ConversionInput) => curlToCodeCore(core).convert(input),
});
