import { HASH_COST, type DigestType, type HmacType } from './algorithms';

/** One worker's share of a run: some digests and some HMACs. */
export interface WorkShare {
  digests: DigestType[];
  hmacs: HmacType[];
}

/**
 * Splits the digests and HMACs into `count` shares of about equal cost (largest
 * first, each to the least loaded share), so that parallel workers finish together.
 * Empty shares are dropped.
 */
export function planShares(digests: readonly DigestType[], hmacs: readonly HmacType[], count: number): WorkShare[] {
  const items = [
    ...digests.map((type) => ({ kind: 'digest' as const, type, cost: HASH_COST[type] })),
    ...hmacs.map((type) => ({ kind: 'hmac' as const, type, cost: HASH_COST[type] })),
  ].sort((a, b) => b.cost - a.cost);
  const shares = Array.from({ length: Math.max(1, count) }, () => ({ digests: [] as DigestType[], hmacs: [] as HmacType[], cost: 0 }));
  for (const item of items) {
    const lightest = shares.reduce((best, share) => (share.cost < best.cost ? share : best));
    if (item.kind === 'digest') lightest.digests.push(item.type);
    else lightest.hmacs.push(item.type as HmacType);
    lightest.cost += item.cost;
  }
  return shares
    .filter((share) => share.digests.length + share.hmacs.length > 0)
    .map(({ digests: d, hmacs: h }) => ({ digests: d, hmacs: h }));
}
