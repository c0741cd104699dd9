import { expect, openTool, test } from './fixtures';

// The Unit Converter in the built interface: a swap takes the shown result as the value.

test('converting and swapping units', async ({ page }) => {
  const panel = await openTool(page, 'unit-converter');
  await expect(panel.getByLabel('Result')).toHaveValue('0.001');
  await panel.getByLabel('Category').selectOption('weight');
  await panel.getByLabel('From').selectOption('pound');
  await panel.getByLabel('To').selectOption('gram');
  await expect(panel.getByLabel('Result')).toHaveValue('453.59237');
  await expect(panel.getByText('1 Pound = 453.59237 Gram')).toBeVisible();

  await panel.getByRole('button', { name: 'Swap units' }).click();
  await expect(panel.getByLabel('Value')).toHaveValue('453.59237');
  await expect(panel.getByLabel('From')).toHaveValue('gram');
  await expect(panel.getByLabel('Result')).toHaveValue('1');
});
