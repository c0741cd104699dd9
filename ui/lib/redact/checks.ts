// Value checks that a pattern alone cannot make: card check digits, address
// ranges and validity, and how random a string looks.

/** The Luhn check over a string of digits. */
export function passesLuhn(digits: string): boolean {
  let sum = 0;
  let double = false;
  for (let i = digits.length - 1; i >= 0; i--) {
    let digit = digits.charCodeAt(i) - 48;
    if (double) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
    double = !double;
  }
  return sum % 10 === 0;
}

/** Shannon entropy in bits per character, over the characters' frequencies. */
export function shannonEntropy(text: string): number {
  const counts = new Map<string, number>();
  for (const character of text) counts.set(character, (counts.get(character) ?? 0) + 1);
  const length = [...counts.values()].reduce((sum, count) => sum + count, 0);
  let bits = 0;
  for (const count of counts.values()) {
    const p = count / length;
    bits -= p * Math.log2(p);
  }
  return bits;
}

export function isPrivateIpv4(address: string): boolean {
  const dot = address.indexOf('.');
  const a = Number(address.slice(0, dot));
  const b = Number(address.slice(dot + 1, address.indexOf('.', dot + 1)));
  return a === 10 || a === 127 || a === 0 || (a === 172 && b >= 16 && b <= 31) || (a === 192 && b === 168) || (a === 169 && b === 254);
}

const HEX_GROUP = /^[0-9A-Fa-f]{1,4}$/;

function groupsOf(side: string): string[] {
  return side === '' ? [] : side.split(':');
}

/** A candidate is an address when its groups add up: eight, or one to seven around a single "::". */
export function isValidIpv6(candidate: string): boolean {
  if (!/[0-9A-Fa-f]/.test(candidate)) return false;
  const gap = candidate.indexOf('::');
  if (gap < 0) {
    const groups = candidate.split(':');
    return groups.length === 8 && groups.every((group) => HEX_GROUP.test(group));
  }
  if (candidate.indexOf('::', gap + 1) >= 0) return false;
  const groups = [...groupsOf(candidate.slice(0, gap)), ...groupsOf(candidate.slice(gap + 2))];
  return groups.length >= 1 && groups.length <= 7 && groups.every((group) => HEX_GROUP.test(group));
}

export function isPrivateIpv6(address: string): boolean {
  if (address === '::1' || address === '::') return true;
  const first = address.slice(0, address.indexOf(':'));
  const group = first === '' ? 0 : parseInt(first, 16);
  return (group & 0xffc0) === 0xfe80 || (group & 0xfe00) === 0xfc00;
}
