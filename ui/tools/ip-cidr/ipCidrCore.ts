// The IP / CIDR Calculator's typed calls into the core (core/tools/ip-cidr/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';

export interface ValueRow {
  label: string;
  shown: string;
  /** What the row's copy button copies; empty copies nothing. */
  copied: string;
  /** On binary rows: the network bits of each group end here. */
  binaryPrefix?: number;
}

export interface BlockAnalysis {
  version: 4 | 6;
  prefix: number;
  cidr: string;
  hostLine: string | null;
  type: string;
  detail: string;
  ipv4Class: string | null;
  note: string;
  rows: ValueRow[];
  representations: ValueRow[];
}

export type Containment = 'inside' | 'partial' | 'outside';

export interface SplitList {
  summary: string;
  /** 1 when more subnets exist than are listed. */
  cut: 0 | 1;
  subnets: { cidr: string; range: string }[];
}

export interface MergeList {
  /** The blocks, one a line. */
  cidrs: string;
  count: number;
  errors: { line: number; text: string; error: string }[];
}

export type Answer<T> = { ok: true; value: T } | { ok: false; message: string };

export const ipCidrCore = defineFacade(
  'IP / CIDR Calculator',
  ['ipCidrAnalyze', 'ipCidrContains', 'ipCidrSplit', 'ipCidrRange', 'ipCidrMerge'],
  (core) => {
    const json = <T>(name: string, ...args: (string | number)[]): Answer<T> => {
      const result = core.callText(name, ...args);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, value: JSON.parse(result.value) as T };
    };
    const text = (name: string, ...args: string[]): Answer<string> => {
      const result = core.callText(name, ...args);
      return result.ok ? result : { ok: false, message: inputError(result.error).message };
    };
    return {
      analyze: (block: string) => json<BlockAnalysis>('ipCidrAnalyze', block),
      contains: (block: string, item: string) => text('ipCidrContains', block, item) as Answer<Containment>,
      split: (block: string, byPrefix: boolean, field: string) =>
        json<SplitList>('ipCidrSplit', block, byPrefix ? 1 : 0, field),
      /** The blocks of one range or block, one a line. */
      range: (item: string) => text('ipCidrRange', item),
      /** Never an error: bad items are listed in the answer with their lines. */
      merge: (list: string) => json<MergeList>('ipCidrMerge', list),
    };
  },
);
