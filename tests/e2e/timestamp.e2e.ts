import { expect, openTool, test } from './fixtures';

// A zone with daylight saving and a clock fixed in winter, so local forms are known.
test.use({ timezoneId: 'America/New_York' });

const row = (list: import('@playwright/test').Locator, label: string) =>
  list.locator('.result-list-row').filter({ has: list.page().getByText(label, { exact: true }) }).locator('dd').first();

const NOON = Date.UTC(2024, 0, 15, 12, 0, 0);

test('reads a Unix number with an offset, a date, and follows the clock when empty', async ({ page }) => {
  // The clock stands still at noon UTC and moves only when the test moves it.
  await page.clock.install({ time: NOON - 60_000 });
  await page.clock.pauseAt(NOON);
  const panel = await openTool(page, 'timestamp');
  const forms = panel.getByLabel('Timestamp forms');
  await expect(row(forms, 'Relative')).toHaveText('now');
  await expect(panel.getByText('Showing the current time.')).toBeVisible();
  const local = panel.getByLabel('Times in zones');
  await expect(row(local, 'Local (America/New_York)')).toHaveText('2024-01-15 07:00:00 -05:00');
  await page.clock.runFor(2000);
  await expect(row(local, 'Local (America/New_York)')).toHaveText('2024-01-15 07:00:02 -05:00');

  const input = panel.getByRole('textbox', { name: 'Timestamp or date' });
  await input.fill('1705320000 + 1h30m');
  await page.clock.runFor(200);
  await expect(panel.getByText('Read as Unix seconds. Offset: +5,400 seconds.')).toBeVisible();
  await expect(row(forms, 'ISO 8601 (UTC)')).toHaveText('2024-01-15T13:30:00.000Z');
  await expect(row(forms, 'ISO 8601 (local)')).toHaveText('2024-01-15T08:30:00.000-05:00');
  await expect(row(forms, 'RFC 2822')).toHaveText('Mon, 15 Jan 2024 13:30:00 GMT');
  await expect(row(forms, 'Calendar (local)')).toHaveText('Monday, day 15 of 366, ISO week 2024-W03');

  await input.fill('2024-01-15 12:00:00');
  await page.clock.runFor(200);
  await expect(panel.getByText('Read as a date in local time (America/New_York).')).toBeVisible();
  await expect(row(forms, 'Unix seconds')).toHaveText('1705338000');

  await input.fill('2024-01-15 + 3600');
  await page.clock.runFor(200);
  await expect(panel.getByRole('alert')).toHaveText(
    'Enter a Unix timestamp, a date such as 2024-01-15T12:00:00Z, or an expression such as now - 1d.',
  );
  await expect(forms).toHaveCount(0);
});

test('a zone added in the Timestamp tool appears in the Time Zone Converter and back', async ({ page }) => {
  await page.clock.setFixedTime(NOON);
  const timestamp = await openTool(page, 'timestamp');
  const add = timestamp.getByRole('combobox', { name: 'Add a time zone' });
  await add.fill('asia/tokyo');
  await add.press('Enter');
  await expect(row(timestamp.getByLabel('Times in zones'), 'Asia/Tokyo')).toHaveText('2024-01-15 21:00:00 +09:00');

  const converter = await openTool(page, 'time-zone-converter', { navigate: false });
  await expect(converter.getByRole('button', { name: 'Remove Asia/Tokyo' })).toBeVisible();
  const addHere = converter.getByRole('combobox', { name: 'Add a time zone' });
  await addHere.fill('Mars/Base');
  await converter.getByRole('button', { name: 'Add' }).click();
  await expect(converter.getByRole('alert')).toHaveText(
    'Unknown time zone: Mars/Base. Use an IANA name such as Asia/Tokyo.',
  );
  await addHere.fill('Asia/Kathmandu');
  await converter.getByRole('button', { name: 'Add' }).click();
  await converter.getByRole('button', { name: 'Remove Asia/Tokyo' }).click();

  await page.getByRole('tab', { name: 'Timestamp' }).click();
  const zones = page.getByRole('tabpanel', { name: 'Timestamp' }).getByLabel('Times in zones');
  await expect(row(zones, 'Asia/Kathmandu')).toHaveText('2024-01-15 17:45:00 +05:45');
  await expect(zones.getByText('Asia/Tokyo', { exact: true })).toHaveCount(0);

  // The list outlives the page.
  await page.reload();
  const again = await openTool(page, 'timestamp', { navigate: false });
  await expect(again.getByRole('button', { name: 'Remove Asia/Kathmandu' })).toBeVisible();
});
