// Lorem Ipsum's typed call into the core (core/tools/lorem-generator/bindings.cpp).
// At most 1000 items, so the work runs on the page.
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type Kind = 'paragraphs' | 'sentences' | 'words' | 'titles' | 'names' | 'emails' | 'urls';

export interface LoremRequest {
  kind: Kind;
  count: number;
  loremStart: boolean;
  json: boolean;
  /** The regeneration counter. */
  round: number;
}

export const loremCore = defineFacade('Lorem Ipsum', ['loremGenerate'], (core) => ({
  generate(r: LoremRequest): string {
    const result = core.callText('loremGenerate', utf8(r.kind), r.count, Number(r.loremStart), Number(r.json));
    if (!result.ok) throw new Error(inputError(result.error).message);
    return result.value;
  },
}));

export const LOREM_TASK: CoreTask<LoremRequest, string> = {
  page: (core, request) => loremCore(core).generate(request),
};
