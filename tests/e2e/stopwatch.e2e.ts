import { expect, openTool, test } from './fixtures';

test('times from the system clock, records laps and keeps running in another tab', async ({ page }) => {
  // The clock moves only when the test moves it.
  const noon = Date.UTC(2024, 0, 15, 12, 0, 0);
  await page.clock.install({ time: noon - 60_000 });
  await page.clock.pauseAt(noon);
  const panel = await openTool(page, 'stopwatch');
  const display = panel.getByRole('timer', { name: 'Elapsed time' });
  await expect(display).toHaveText('00:00:00.00');

  await panel.getByRole('button', { name: 'Start' }).click();
  await page.clock.runFor(5000);
  await panel.getByRole('button', { name: 'Lap', exact: true }).click();
  // Away in another tool for a while: the time still counts.
  await openTool(page, 'timestamp', { navigate: false });
  await page.clock.runFor(7000);
  await page.getByRole('tab', { name: 'Stopwatch' }).click();
  await panel.getByRole('button', { name: 'Lap', exact: true }).click();
  await panel.getByRole('button', { name: 'Pause' }).click();
  await expect(panel.getByRole('button', { name: 'Resume' })).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Lap', exact: true })).toBeDisabled();

  const laps = panel.getByRole('table');
  const rows = laps.locator('tbody tr');
  await expect(rows).toHaveCount(2);
  await expect(rows.nth(0).locator('td')).toHaveText(['1', '00:00:05.00', '00:00:05.00']);
  await expect(rows.nth(1).locator('td')).toHaveText(['2', '00:00:07.00', '00:00:12.00']);
  await expect(display).toHaveText('00:00:12.00');

  await panel.getByRole('button', { name: 'Reset' }).click();
  await expect(display).toHaveText('00:00:00.00');
  await expect(panel.getByRole('button', { name: 'Reset' })).toBeDisabled();
  await expect(panel.getByText('Start the stopwatch, then record a lap to compare split times.')).toBeVisible();
});
