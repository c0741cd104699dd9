// The Image Metadata Cleaner's worker: inspects and cleans the opened images off
// the page's thread and hands the clean copies over without copying them.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks, Transferred } from '../../lib/core/serveCoreTasks';
import { analyseImages, type AnalysisInput } from './analysis';

serveCoreTasks({
  analyse(core: Core, input: AnalysisInput) {
    const results = analyseImages(core, input);
    return new Transferred(
      results,
      results.flatMap((result) => (result.ok ? [result.clean.buffer as ArrayBuffer] : [])),
    );
  },
});
