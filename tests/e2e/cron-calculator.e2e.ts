import { expect, openTool, test } from './fixtures';

// The Cron Calculator in the built interface, over the WebAssembly core and the engine's zones.

test('a pasted line reads as a sentence, a field table and five runs in the chosen zone', async ({ page }) => {
  const panel = await openTool(page, 'cron-calculator');
  const expression = panel.getByRole('textbox', { name: 'Cron expression' });
  await expect(panel.getByText('At 09:00, on Monday through Friday')).toBeVisible();

  await expression.fill('*/15 9-17 * * 1-5 /usr/bin/backup.sh');
  await expect(panel.getByText('Every 15 minutes, between 09:00 and 17:59, on Monday through Friday')).toBeVisible();
  await expect(panel.getByText('Command (not used):')).toContainText('/usr/bin/backup.sh');
  const table = panel.getByRole('table', { name: 'Field breakdown' });
  await expect(table.getByRole('textbox', { name: 'Hour field' })).toHaveValue('9-17');
  await expect(table).toContainText('MON-FRI');

  await panel.getByRole('combobox', { name: 'Time zone' }).selectOption('UTC');
  await expect(panel.getByText('Times in UTC', { exact: true })).toBeVisible();
  const runs = panel.getByRole('list', { name: 'Next runs' }).getByRole('listitem');
  await expect(runs).toHaveCount(5);
  await expect(runs.first()).toContainText(/\d{2}:(00|15|30|45)/);

  // Editing a field rewrites the line and keeps the command.
  await table.getByRole('textbox', { name: 'Minute field' }).fill('0');
  await expect(expression).toHaveValue('0 9-17 * * 1-5 /usr/bin/backup.sh');
});

test('macros, a prefix zone, errors and schedules that never run', async ({ page }) => {
  const panel = await openTool(page, 'cron-calculator');
  const expression = panel.getByRole('textbox', { name: 'Cron expression' });

  await expression.fill('@daily');
  await expect(panel.getByText('Read as Standard cron (5 fields). Same as 0 0 * * *.')).toBeVisible();
  await panel.getByRole('textbox', { name: 'Hour field' }).fill('5');
  await expect(expression).toHaveValue('0 5 * * *');

  await expression.fill('CRON_TZ=Europe/Berlin 0 9 * * *');
  await expect(panel.getByText('Times in Europe/Berlin, from the CRON_TZ prefix')).toBeVisible();
  await expect(panel.getByRole('combobox', { name: 'Time zone' })).toBeDisabled();

  await expression.fill('61 * * * *');
  await expect(panel.getByRole('alert')).toHaveText('Minute: 61 is out of range. Use 0 to 59.');
  await expect(expression).toHaveAttribute('aria-invalid', 'true');
  await expect(panel.getByText('See the error above.')).toBeVisible();
  await expect(panel.getByText('Fix the expression to see the next runs.')).toBeVisible();

  await expression.fill('0 0 30 2 *');
  await expect(panel.getByText(/This schedule never runs in the next 30 years\./)).toBeVisible();
});

test('the visual builder applies a pattern or explains why not', async ({ page }) => {
  const panel = await openTool(page, 'cron-calculator');
  await panel.getByText('Visual builder').click();
  await panel.getByRole('combobox', { name: 'Hour builder mode' }).selectOption('Range');
  await panel.getByRole('textbox', { name: 'Hour start' }).fill('18');
  await panel.getByRole('textbox', { name: 'Hour end' }).fill('9');
  await panel.getByRole('button', { name: 'Apply hour' }).click();
  await expect(panel.getByText('The range start must not exceed its end.')).toBeVisible();
  await panel.getByRole('textbox', { name: 'Hour end' }).fill('20');
  await panel.getByRole('button', { name: 'Apply hour' }).click();
  await expect(panel.getByRole('textbox', { name: 'Cron expression' })).toHaveValue('0 18-20 * * MON-FRI');
});
