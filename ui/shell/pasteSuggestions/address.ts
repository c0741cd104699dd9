// Addresses worth a suggestion: a CIDR block, an IPv4 address with its netmask, or an
// IPv6 address. A bare IPv4 address is left out (it is too often just a version or a
// number). The patterns only pick candidates; the core's block reader decides.

const IPV4_CANDIDATE = /^\d{1,3}(?:\.\d{1,3}){3}(?:\/\d{1,2}|\s+255(?:\.\d{1,3}){3})$/;
const IPV6_CANDIDATE = /^([0-9a-f:.]+)(\/\d{1,3})?$/i;

export type AddressLabel = 'an IPv6 address' | 'an IPv4 address and netmask' | 'a CIDR block';

/** The text when it reads as a candidate, else null; the caller asks the core about it. */
export function addressCandidate(text: string): { label: AddressLabel } | null {
  if (IPV4_CANDIDATE.test(text)) return { label: /\s/.test(text) ? 'an IPv4 address and netmask' : 'a CIDR block' };
  const v6 = IPV6_CANDIDATE.exec(text);
  if (v6 && (v6[1].includes('::') || v6[1].split(':').length === 8)) {
    return { label: v6[2] === undefined ? 'an IPv6 address' : 'a CIDR block' };
  }
  return null;
}
