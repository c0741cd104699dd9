// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { IpCidrCalculator } = await import('./IpCidrCalculator');

afterEach(cleanup);

const rowValue = (list: HTMLElement, label: string) =>
  within(list).getByText(label, { selector: 'dt' }).parentElement!.querySelector('.result-list-value')!.textContent;

it('analyses the first example and marks the network bits', async () => {
  render(<IpCidrCalculator />);
  await screen.findByText('192.168.1.10 is a host in the block 192.168.1.0/24.');
  const block = screen.getByLabelText('Block');
  expect(rowValue(block, 'Broadcast address')).toBe('192.168.1.255');
  expect(rowValue(block, 'Usable hosts')).toBe('254');
  expect(screen.getByText('Class C')).toBeTruthy();
  const forms = screen.getByLabelText('Representations', { selector: 'dl' });
  expect(rowValue(forms, 'Reverse DNS zone')).toBe('1.168.192.in-addr.arpa');
  const bold = [...forms.querySelectorAll('strong.ip-cidr-network-bits')].map((node) => node.textContent);
  expect(bold.slice(0, 4)).toEqual(['11000000', '10101000', '00000001', '11111111']);
  expect(screen.getByRole('button', { name: 'Copy usable hosts' })).toBeTruthy();
  // The split field starts at 4.
  expect(await screen.findByText('4 subnets of /26, with 64 addresses each.')).toBeTruthy();
});

it('shows an error in an alert, drops the other cards and keeps range/merge working', async () => {
  render(<IpCidrCalculator />);
  const field = screen.getByLabelText('Address or CIDR block');
  fireEvent.change(field, { target: { value: 'fe80::1%en0' } });
  const alert = await screen.findByRole('alert');
  expect(alert.textContent).toBe('Remove the zone ID ("%en0"). The tool reads addresses without one.');
  expect(field.getAttribute('aria-invalid')).toBe('true');
  expect(screen.queryByRole('region', { name: 'Representations' })).toBeNull();
  expect(screen.getByRole('region', { name: 'Range and Merge' })).toBeTruthy();
  await waitFor(() => expect(screen.getByText('5 blocks')).toBeTruthy());

  // A pasted document is quoted by the error; the alert keeps only the quote's start.
  fireEvent.change(field, { target: { value: '1.2.3'.repeat(20_000) } });
  await waitFor(() => expect(screen.getByRole('alert').textContent).toMatch(/^An IPv4 address has 4 parts\. "1\.2\.31\.2/));
  expect(screen.getByRole('alert').textContent!.length).toBeLessThan(400);
  expect(screen.getByRole('alert').textContent!.endsWith('…')).toBe(true);
});

it('checks containment and merges a list with its line errors', async () => {
  render(<IpCidrCalculator />);
  await screen.findByText('Contains Check');
  fireEvent.change(screen.getByLabelText('Address or range to check'), { target: { value: '192.168.0.0/16' } });
  await waitFor(() =>
    expect(screen.getByText('Partly inside the block. Some addresses fall outside it.')).toBeTruthy(),
  );

  fireEvent.click(screen.getByRole('button', { name: 'Merge CIDRs' }));
  fireEvent.change(screen.getByLabelText('Blocks to merge'), {
    target: { value: '10.0.0.0/24\r\n10.0.1.0/24 # second\nnope\n2001:db8::/33, 2001:db8:8000::/33' },
  });
  await waitFor(() => expect(screen.getByText('2 blocks')).toBeTruthy());
  expect((screen.getByLabelText('CIDR blocks') as HTMLTextAreaElement).value).toBe('10.0.0.0/23\n2001:db8::/32');
  expect(screen.getByText('Line 3: An IPv4 address has 4 parts. "nope" has 1.')).toBeTruthy();
});

it('shows a list of comments only as 0 blocks', async () => {
  render(<IpCidrCalculator />);
  fireEvent.click(screen.getByRole('button', { name: 'Merge CIDRs' }));
  fireEvent.change(screen.getByLabelText('Blocks to merge'), { target: { value: '# only comment' } });
  await waitFor(() => expect(screen.getByText('0 blocks')).toBeTruthy());
  expect(screen.queryByLabelText('CIDR blocks')).toBeNull();
  expect(within(screen.getByRole('region', { name: 'Range and Merge' })).queryByRole('button', { name: 'Copy all' })).toBeNull();
});
