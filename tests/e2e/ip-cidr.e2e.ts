import type { Locator } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

// The IP / CIDR Calculator in the built interface, over the WebAssembly core.

const value = (panel: Locator, list: string, label: string) =>
  panel
    .getByLabel(list, { exact: true })
    .locator('.result-list-row')
    .filter({ has: panel.page().getByText(label, { exact: true }) })
    .locator('.result-list-value');

test('a typed block fills the rows, and an error hides the cards that need it', async ({ page }) => {
  const panel = await openTool(page, 'ip-cidr');
  const field = panel.getByLabel('Address or CIDR block');
  await field.fill('2001:db8:abcd:12::1/64');
  await expect(panel.getByText('2001:db8:abcd:12::1 is a host in the block 2001:db8:abcd:12::/64.')).toBeVisible();
  await expect(value(panel, 'Block', 'Last address')).toHaveText('2001:db8:abcd:12:ffff:ffff:ffff:ffff');
  await expect(value(panel, 'Block', 'Usable hosts')).toHaveText('18,446,744,073,709,551,615 (2^64 - 1)');
  await expect(value(panel, 'Representations', 'Expanded')).toHaveText('2001:0db8:abcd:0012:0000:0000:0000:0001');
  await expect(panel.getByText('Documentation', { exact: true })).toBeVisible();

  await field.fill('010.1.1.1');
  await expect(panel.getByRole('alert')).toHaveText(
    'The first part ("010") has a leading zero. Some tools read it as octal, so remove the zero.',
  );
  await expect(panel.getByRole('heading', { name: 'Representations' })).toHaveCount(0);
  await expect(panel.getByRole('status')).toContainText('Invalid input');

  await panel.getByLabel('Examples').selectOption({ label: 'With a netmask' });
  await expect(field).toHaveValue('172.16.5.4 255.255.240.0');
  await expect(value(panel, 'Block', 'CIDR block')).toHaveText('172.16.0.0/20');
});

test('a block splits into subnets, by count and by prefix', async ({ page }) => {
  const panel = await openTool(page, 'ip-cidr');
  await panel.getByLabel('Address or CIDR block').fill('10.0.0.0/24');
  const split = panel.getByRole('region', { name: 'Subnet Split' });
  await split.getByLabel('Subnets').fill('3');
  await expect(split.getByText('4 subnets of /26, with 64 addresses each.')).toBeVisible();
  await expect(split.getByRole('row')).toHaveCount(5);
  await expect(split.getByRole('row').nth(4)).toContainText('10.0.0.192/2610.0.0.192 - 10.0.0.255');
  await expect(split.getByRole('button', { name: 'Copy all' })).toBeVisible();

  await split.getByRole('button', { name: 'Subnet prefix' }).click();
  await split.getByLabel('Prefix length').fill('32');
  await expect(split.getByText('256 subnets of /32, with 1 addresses each.')).toBeVisible();
  await split.getByLabel('Prefix length').fill('20');
  await expect(
    split.getByText('The new prefix must be /24 or longer. A shorter prefix makes a bigger block, not a subnet.'),
  ).toBeVisible();
});

test('a list merges into the fewest blocks, with its bad lines named', async ({ page }) => {
  const panel = await openTool(page, 'ip-cidr');
  const card = panel.getByRole('region', { name: 'Range and Merge' });
  await expect(card.getByText('5 blocks')).toBeVisible();
  await card.getByRole('button', { name: 'Merge CIDRs' }).click();
  await card.getByLabel('Blocks to merge').fill('10.0.0.0/24\n10.0.1.0/24, 10.0.2.0/23 # rest\n1.2.3\n2001:db8::/33\n2001:db8:8000::/33');
  await expect(card.getByText('2 blocks')).toBeVisible();
  await expect(card.getByLabel('CIDR blocks')).toHaveValue('10.0.0.0/22\n2001:db8::/32');
  await expect(card.getByText('Line 3: An IPv4 address has 4 parts. "1.2.3" has 3.')).toBeVisible();
});
