// The JSON Viewer's lenient reader as a yes/no question, for callers that only need to
// know whether a text reads (the paste suggestions), not the document or its error.
import { utf8 } from '../core/coreModule';
import { defineFacade } from '../core/facade';

export const lenientJson = defineFacade('JSON reader', ['libJsonReads'], (core) => ({
  reads(text: string): boolean {
    return core.callNumber('libJsonReads', utf8(text)) === 1;
  },
}));
