import { expect, openTool, test } from './fixtures';

test.use({ timezoneId: 'Europe/Berlin', locale: 'en-US' });

test('counts between two local date-times, across a daylight-saving change, and in either order', async ({ page }) => {
  await page.clock.setFixedTime(Date.UTC(2024, 0, 15, 9, 41, 0));
  const panel = await openTool(page, 'date-difference');
  const tile = (unit: string) => panel.locator('.date-difference-tile').filter({ hasText: unit }).locator('dd');
  await expect(panel.getByLabel('First date', { exact: true })).toHaveValue('2024-01-14');
  await expect(panel.getByLabel('Second date', { exact: true })).toHaveValue('2024-01-15');
  await expect(tile('Milliseconds')).toHaveText('86,400,000');
  await expect(panel.getByText('Second date is later')).toBeVisible();

  await panel.getByLabel('First date', { exact: true }).fill('2024-03-31');
  await panel.getByLabel('Second date', { exact: true }).fill('2024-04-01');
  await expect(tile('Hours')).toHaveText('23');
  await expect(tile('Days')).toHaveText('0');

  await panel.getByLabel('First date', { exact: true }).fill('2025-01-01');
  await panel.getByLabel('Second date', { exact: true }).fill('2024-01-01');
  await expect(tile('Days')).toHaveText('366');
  await expect(tile('Years')).toHaveText('1');
  await expect(panel.getByText('Second date is earlier')).toBeVisible();

  await panel.getByRole('button', { name: 'Now (second date)' }).click();
  await expect(panel.getByLabel('Second date', { exact: true })).toHaveValue('2024-01-15');
  await expect(panel.getByLabel('Second time', { exact: true })).toHaveValue('10:41');

  await panel.getByLabel('First date', { exact: true }).clear();
  await expect(panel.getByRole('region', { name: 'Difference', exact: true })).toHaveCount(0);
});
