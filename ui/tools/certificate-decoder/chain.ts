// Chain order, the link verdict and the certificates' titles. Only names and
// verification outcomes come in, so every rule here is tested on plain records.
export interface ChainMember {
  subjectText: string;
  issuerText: string;
  selfSigned: boolean;
}

export interface ChainLink {
  from: number;
  to: number;
  issuerMatches: boolean;
  /** null: the signature algorithm could not be checked here. */
  signatureValid: boolean | null;
}

export interface ChainCheck {
  ordered: boolean;
  links: ChainLink[];
  ok: boolean;
  message: string;
  endsAtRoot: boolean;
}

const selfIssued = (member: ChainMember) => member.subjectText === member.issuerText;

/** Positions leaf first when one order uses every certificate, else null. */
export function chainOrder(members: readonly ChainMember[]): number[] | null {
  const isIssuer = members.map((candidate, at) =>
    members.some((other, j) => j !== at && !selfIssued(other) && other.issuerText === candidate.subjectText),
  );
  const leaves = isIssuer.flatMap((issuer, at) => (issuer ? [] : [at]));
  if (leaves.length !== 1) return null;
  const order = [leaves[0]];
  const used = new Set(order);
  for (;;) {
    const last = members[order[order.length - 1]];
    if (selfIssued(last)) break;
    const next = members.findIndex((member, at) => !used.has(at) && member.subjectText === last.issuerText);
    if (next < 0) break;
    order.push(next);
    used.add(next);
  }
  return order.length === members.length ? order : null;
}

const linkName = (link: ChainLink) => `Link ${link.from + 1} → ${link.to + 1}`;

/** The verdict over the links in display order, by the rules' precedence. */
export function checkChain(links: ChainLink[], ordered: boolean, lastSelfSigned: boolean): ChainCheck {
  const failed = links.find((link) => !link.issuerMatches || link.signatureValid === false);
  const unchecked = links.find((link) => link.signatureValid === null);
  let message: string;
  if (failed) {
    message = failed.issuerMatches
      ? `${linkName(failed)} fails: the signature does not verify`
      : `${linkName(failed)} fails: the issuer does not match the next subject`;
  } else if (unchecked) {
    message = `${linkName(unchecked)} not checked: this signature algorithm is not supported here`;
  } else {
    message = lastSelfSigned ? 'Chain links verify' : 'Chain links verify · the root certificate is not included';
  }
  if (!ordered) message += ' · shown in pasted order';
  return { ordered, links, ok: !failed && !unchecked, message, endsAtRoot: lastSelfSigned };
}

export function certificateTitles(count: number, ordered: boolean, lastSelfSigned: boolean): string[] {
  if (count === 1) return ['Certificate'];
  return Array.from({ length: count }, (_, at) => {
    if (!ordered) return `Certificate ${at + 1}`;
    if (at === 0) return 'Leaf';
    return at === count - 1 && lastSelfSigned ? 'Root' : 'Intermediate';
  });
}
