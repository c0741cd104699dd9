import { HASH_COST, type DigestType, type HmacType } from './algorithms';

/** A share of a run: some digests and some HMACs, fed together in one pass over the input. */
export interface WorkShare {
  digests: DigestType[];
  hmacs: HmacType[];
}

/** The digests most people look for; their rows should fill first. */
const COMMON: readonly DigestType[] = ['sha256', 'md5', 'sha1'];

interface Item {
  kind: 'digest' | 'hmac';
  type: DigestType;
  cost: number;
}

/** What a share costs, relative to SHA-256 over the same bytes. */
export function shareCost(share: WorkShare): number {
  return [...share.digests, ...share.hmacs].reduce((sum, type) => sum + HASH_COST[type], 0);
}

// Past this many assignments the items are placed greedily (largest first).
const EXHAUSTIVE_LIMIT = 5000;

/**
 * Gives each item to one of `loads.length` bins so that the most loaded bin ends as
 * light as it can: every assignment is tried when there are few (the usual case: at
 * most eight items over two workers), else largest first to the lightest bin.
 */
function spread(items: Item[], loads: number[]): number[] {
  const sorted = items.map((item, index) => ({ item, index })).sort((a, b) => b.item.cost - a.item.cost);
  const assignment = new Array<number>(items.length).fill(0);
  if (loads.length ** items.length <= EXHAUSTIVE_LIMIT) {
    let best = Infinity;
    const current = [...loads];
    const chosen: number[] = [];
    const visit = (at: number) => {
      const worst = Math.max(...current);
      if (worst >= best) return;
      if (at === sorted.length) {
        best = worst;
        chosen.forEach((bin, position) => (assignment[sorted[position].index] = bin));
        return;
      }
      for (let bin = 0; bin < current.length; bin++) {
        current[bin] += sorted[at].item.cost;
        chosen[at] = bin;
        visit(at + 1);
        current[bin] -= sorted[at].item.cost;
      }
    };
    visit(0);
    return assignment;
  }
  const current = [...loads];
  for (const { item, index } of sorted) {
    const lightest = current.indexOf(Math.min(...current));
    assignment[index] = lightest;
    current[lightest] += item.cost;
  }
  return assignment;
}

function toShare(items: Item[]): WorkShare {
  return {
    digests: items.filter((item) => item.kind === 'digest').map((item) => item.type),
    hmacs: items.filter((item) => item.kind === 'hmac').map((item) => item.type as HmacType),
  };
}

/**
 * Plans a run for `count` parallel workers: for each worker, its passes over the
 * input in order. The common digests (SHA-256, MD5, SHA-1) make up the first passes,
 * so their rows fill within the first part of the run; everything else follows in one
 * more pass per worker, spread so that the workers finish together. Each pass reads
 * the input again: more passes would fill rows more gradually at the cost of another
 * read each. Workers with nothing to do are left out.
 */
export function planPasses(digests: readonly DigestType[], hmacs: readonly HmacType[], count: number): WorkShare[][] {
  const bins = Math.max(1, count);
  const items: Item[] = [
    ...digests.map((type) => ({ kind: 'digest' as const, type, cost: HASH_COST[type] })),
    ...hmacs.map((type) => ({ kind: 'hmac' as const, type: type as DigestType, cost: HASH_COST[type] })),
  ];
  const isCommon = (item: Item) => item.kind === 'digest' && COMMON.includes(item.type);
  const loads = new Array<number>(bins).fill(0);
  const rounds = [items.filter(isCommon), items.filter((item) => !isCommon(item))].map((round) => {
    const assignment = spread(round, loads);
    round.forEach((item, index) => (loads[assignment[index]] += item.cost));
    return Array.from({ length: bins }, (_, bin) => round.filter((_, index) => assignment[index] === bin));
  });
  return Array.from({ length: bins }, (_, bin) =>
    rounds.map((round) => round[bin]).filter((passItems) => passItems.length > 0).map(toShare),
  ).filter((passes) => passes.length > 0);
}
