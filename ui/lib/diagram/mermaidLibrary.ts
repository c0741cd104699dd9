// The diagram library, loaded on the first render in a chunk of its own so that
// no tool's first chunk carries it. A failed load is tried again on the next call.
import type { Mermaid } from 'mermaid';
import { loadOnce } from '../async/loadOnce';

export const loadMermaid: () => Promise<Mermaid> = loadOnce(() => import('mermaid').then((module) => module.default));
