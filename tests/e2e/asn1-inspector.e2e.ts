import { expect, openTool, test } from './fixtures';

// The ASN.1 Inspector in the built interface.

test("the inspector's example decodes and Copy JSON copies the tree", async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'asn1-inspector');
  await panel.getByRole('button', { name: 'Example' }).click();
  await expect(panel.getByRole('combobox', { name: 'ASN.1 input format' })).toHaveValue('hex');
  const tree = panel.getByRole('list', { name: 'ASN.1 structure' });
  await tree.getByText('SEQUENCE @0 · 8 bytes').click();
  await expect(tree.getByText('INTEGER @2 · 1 bytes · 42')).toBeVisible();
  await expect(tree.getByText('UTF8String @5 · 3 bytes · Hey')).toBeVisible();
  await panel.getByRole('button', { name: 'Copy JSON' }).click();
  const copied = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
  expect(copied[0].children[0]).toMatchObject({ name: 'INTEGER', value: '42', hex: '2a' });

  await panel.getByRole('combobox', { name: 'ASN.1 input format' }).selectOption('hex');
  await panel.getByRole('textbox', { name: 'ASN.1 data' }).fill('30 80 00 00');
  await expect(panel.getByRole('alert')).toHaveText('Indefinite-length BER is not supported. Use definite-length DER/BER.');
});
