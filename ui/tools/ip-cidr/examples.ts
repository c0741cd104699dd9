/** The examples select; choosing one replaces the input. The first is also the initial input. */
export const EXAMPLES: readonly { name: string; text: string }[] = [
  { name: 'Private /24', text: '192.168.1.10/24' },
  { name: 'With a netmask', text: '172.16.5.4 255.255.240.0' },
  { name: 'Point-to-point /31', text: '203.0.113.10/31' },
  { name: 'CGNAT', text: '100.64.0.0/10' },
  { name: 'IPv6 /64', text: '2001:db8:abcd:12::1/64' },
  { name: 'IPv4-mapped IPv6', text: '::ffff:192.0.2.1' },
  { name: 'Unique local', text: 'fd00::/8' },
];
