import { readFileSync } from 'node:fs';
import { expect, openTool, test } from './fixtures';

// CSV to JSON in the built interface: both directions over the core, and a saved file.

test('CSV becomes typed JSON and back, and the CSV is saved with a byte order mark', async ({ page }) => {
  const panel = await openTool(page, 'csv-json');
  await expect(panel.getByText('JSON appears here')).toBeVisible();
  await panel.getByRole('textbox', { name: 'CSV input' }).fill('name,age\nJohn,30\n"Doe, Jane",007');
  await panel.getByRole('switch', { name: 'Detect types' }).click();
  const json = panel.getByRole('textbox', { name: 'JSON output' });
  await expect(json).toHaveValue(/"age": 30\b/);
  await expect(json).toHaveValue(/"age": "007"/);
  await expect(panel.getByText('2 rows · 2 columns')).toBeVisible();

  await panel.getByRole('tab', { name: 'JSON to CSV' }).click();
  const csv = panel.getByRole('textbox', { name: 'CSV output' });
  await expect(csv).toHaveValue('name,age\nJohn,30\n"Doe, Jane",007');
  await panel.getByRole('switch', { name: 'Add BOM for Excel' }).click();
  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save CSV' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('data.csv');
  expect(readFileSync(await file.path()).toString('utf8')).toBe('\uFEFFname,age\nJohn,30\n"Doe, Jane",007');
  await expect(page.getByText('Saved data.csv.')).toBeVisible();
});
