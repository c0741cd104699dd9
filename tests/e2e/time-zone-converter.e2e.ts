import { expect, openTool, test } from './fixtures';

test.use({ timezoneId: 'Europe/Berlin' });

test('converts a wall time, resolves gaps and repeats, and converts back from a row', async ({ page }) => {
  await page.clock.setFixedTime(Date.UTC(2024, 0, 15, 12, 0, 0));
  await page.addInitScript(() => localStorage.setItem('brambix-timestamp-zones', '["Asia/Tokyo","America/New_York"]'));
  const panel = await openTool(page, 'time-zone-converter');
  const when = panel.getByLabel('Date and time');
  const from = panel.getByRole('combobox', { name: 'From time zone' });
  await expect(when).toHaveValue('2024-01-15T13:00');
  await expect(from).toHaveValue('Europe/Berlin');

  const rows = panel.getByLabel('Times in each zone');
  const value = (label: string) =>
    rows.locator('.result-list-row').filter({ has: page.getByText(label, { exact: true }) }).locator('dd').first();

  await from.fill('UTC');
  await when.fill('2024-01-15T23:00');
  await expect(value('Asia/Tokyo')).toHaveText('2024-01-16 08:00:00 +09:00+1 day');
  await expect(value('UTC')).toHaveText('2024-01-15 23:00:00 +00:00');
  await expect(value('America/New_York')).toHaveText('2024-01-15 18:00:00 -05:00');

  await from.fill('america/new_york');
  await from.blur();
  await expect(from).toHaveValue('America/New_York');
  await when.fill('2024-03-10T02:30');
  await expect(
    panel.getByText('This time does not exist in America/New_York because clocks move forward. It moved ahead by 60 minutes.'),
  ).toBeVisible();
  await expect(value('UTC')).toHaveText('2024-03-10 07:30:00 +00:00');

  await when.fill('2024-11-03T01:30');
  await expect(panel.getByText(/Showing the first one \(UTC-04:00\)\.$/)).toBeVisible();
  await panel.getByRole('button', { name: 'Use the second time' }).click();
  await expect(panel.getByText(/Showing the second one \(UTC-05:00\)\.$/)).toBeVisible();
  await expect(value('UTC')).toHaveText('2024-11-03 06:30:00 +00:00');

  await panel.getByRole('button', { name: 'Convert from Asia/Tokyo' }).click();
  await expect(from).toHaveValue('Asia/Tokyo');
  await expect(when).toHaveValue('2024-11-03T15:30');
  await expect(value('UTC')).toHaveText('2024-11-03 06:30:00 +00:00');

  await from.fill('Mars/Base');
  await expect(panel.getByRole('alert')).toHaveText('Unknown time zone: Mars/Base. The conversion still uses Asia/Tokyo.');
  await when.fill('');
  await expect(panel.getByText('Enter a date and time.')).toBeVisible();
});
