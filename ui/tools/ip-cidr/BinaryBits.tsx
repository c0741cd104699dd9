/** Binary groups with the first `prefix` bits (the network's) in bold and the rest muted; separators stay plain. */
export function BinaryBits({ bits, prefix }: { bits: string; prefix: number }) {
  const runs: { network: boolean; text: string }[] = [];
  let index = 0;
  for (const char of bits) {
    const isBit = char === '0' || char === '1';
    const network = isBit ? index < prefix : (runs.at(-1)?.network ?? true);
    if (isBit) index += 1;
    const last = runs.at(-1);
    if (last && last.network === network) last.text += char;
    else runs.push({ network, text: char });
  }
  return (
    <span className="ip-cidr-binary">
      {runs.map((run, i) =>
        run.network ? (
          <strong key={i} className="ip-cidr-network-bits">
            {run.text}
          </strong>
        ) : (
          <span key={i} className="ip-cidr-host-bits">
            {run.text}
          </span>
        ),
      )}
    </span>
  );
}
