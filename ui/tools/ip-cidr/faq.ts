import type { FaqItem } from '../../widgets';

export const FAQ: readonly FaqItem[] = [
  {
    q: 'Which input forms can I use?',
    a: 'Type an address, such as 10.1.2.3 or 2001:db8::1. Add a prefix length with a slash, such as 10.0.0.0/8. For IPv4, you can also add a dotted netmask after a space or a slash, such as 192.168.1.10 255.255.255.0. A bare address is a /32 or a /128.',
  },
  {
    q: 'Why are two addresses not usable in most IPv4 blocks?',
    a: 'The first address names the network, and the last address is the broadcast address. A /31 is different. RFC 3021 lets a point-to-point link use both of its addresses, with no broadcast. A /32 is one host.',
  },
  {
    q: 'How are IPv6 hosts counted?',
    a: 'IPv6 has no broadcast. The first address of a subnet is the Subnet-Router anycast address, so the tool does not count it as a host. A /127 point-to-point link uses both addresses (RFC 6164), and a /128 is one host.',
  },
  {
    q: 'How does the tool write IPv6 addresses?',
    a: 'It follows RFC 5952. Letters are lower case and leading zeros are removed. The longest run of two or more zero groups becomes "::". On a tie, the first run is compressed. An IPv4-mapped address ends in dotted form, such as ::ffff:192.0.2.1.',
  },
  {
    q: 'Does the tool send my addresses anywhere?',
    a: 'No. All calculations run on your device. The tool does not look up DNS or WHOIS data.',
  },
];
