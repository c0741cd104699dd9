import { Fragment } from 'react';

/**
 * Binary groups with the first `prefix` bits (the network's) in bold and the rest muted.
 * A long IPv6 value wraps only between groups.
 */
export function BinaryBits({ bits, prefix }: { bits: string; prefix: number }) {
  const groups = bits.split(/([.:])/);
  let start = 0;
  return (
    <span className="ip-cidr-binary">
      {groups.map((group, i) => {
        if (i % 2 === 1) {
          return (
            <Fragment key={i}>
              {group}
              <wbr />
            </Fragment>
          );
        }
        const network = Math.max(0, Math.min(group.length, prefix - start));
        start += group.length;
        return (
          <span key={i} className="ip-cidr-binary-group">
            {network > 0 && <strong className="ip-cidr-network-bits">{group.slice(0, network)}</strong>}
            {network < group.length && <span className="ip-cidr-host-bits">{group.slice(network)}</span>}
          </span>
        );
      })}
    </span>
  );
}
