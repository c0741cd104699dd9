// Reading one side through the compute hook, on the page: the JSON reader's
// document stays in the page's core until a newer read replaces it.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { locatedJson } from '../../lib/json/locatedJson';
import { readWithLocations, type ReadDocument } from './readDocument';

export const READ_TASK: CoreTask<string, ReadDocument> = {
  page: (core, text) => readWithLocations(text, locatedJson(core)),
  release: (document) => {
    if (document.ok) document.release();
  },
};
