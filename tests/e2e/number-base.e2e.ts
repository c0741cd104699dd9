import { expect, openTool, test } from './fixtures';

// The Number Base tool in the built interface, over the WebAssembly core.

test('an expression is read, shown at a fixed width, and a bit click rewrites it', async ({ page }) => {
  const panel = await openTool(page, 'number-base');
  const number = panel.getByRole('textbox', { name: 'Number', exact: true });
  await number.fill('(1 << 8) - 1');
  await expect(panel.getByText('Read as an expression.')).toBeVisible();
  const values = panel.locator('dl[aria-label="Values"]');
  await expect(values).toContainText('Hexadecimal');
  await expect(values).toContainText('FF');

  await panel.getByRole('group', { name: 'Integer width' }).getByRole('button', { name: '8-bit' }).click();
  await expect(panel.getByText('Set bits: 8. Highest set bit: 7. Lowest set bit: 0.')).toBeVisible();
  await panel.getByRole('button', { name: 'Bit 7' }).click();
  await expect(number).toHaveValue('127');

  await number.fill('-1 >>> 28');
  await panel.getByRole('group', { name: 'Integer width' }).getByRole('button', { name: '32-bit' }).click();
  await expect(panel.locator('dl[aria-label="Values"]')).toContainText('15');

  await number.fill('1 << 4096');
  await expect(panel.getByRole('alert')).toHaveText('The result is larger than 4096 bits. Use a smaller shift.');
});

test('grouping, a custom base and Roman input', async ({ page }) => {
  const panel = await openTool(page, 'number-base');
  const number = panel.getByRole('textbox', { name: 'Number', exact: true });
  await number.fill('0xFFFFFFFF');
  await panel.getByRole('switch', { name: 'Group digits' }).click();
  await expect(panel.locator('dl[aria-label="Values"]')).toContainText('4 294 967 295');
  await expect(panel.locator('dl[aria-label="Fixed-width values"]')).toContainText('-1');

  await panel.getByRole('group', { name: 'Input base' }).getByRole('button', { name: 'Custom' }).click();
  await number.fill('zz');
  await expect(panel.getByText('Read as base 36.')).toBeVisible();

  await panel.getByRole('group', { name: 'Input base' }).getByRole('button', { name: 'Roman' }).click();
  await expect(number).toHaveAttribute('placeholder', 'MCMXCIV');
  await number.fill('mcmxciv');
  await expect(panel.locator('dl[aria-label="Values"]')).toContainText('1 994');
  await number.fill('IIII');
  await expect(panel.getByRole('alert')).toContainText('"IIII" is not a valid Roman numeral.');
});
