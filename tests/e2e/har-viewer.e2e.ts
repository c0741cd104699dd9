import { readFileSync } from 'node:fs';
import { SAMPLE_CURL_PARTS, SAMPLE_HAR } from '../../ui/tools/har-viewer/harFixture';
import { expect, openTool, test } from './fixtures';

// The HAR Viewer in the built interface: a file opened, filtered, copied as cURL and saved sanitized.

test('a HAR file is opened, filtered, copied as cURL and saved sanitized', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'har-viewer');
  await expect(panel.getByRole('button', { name: 'Save sanitized HAR' })).toBeDisabled();
  await panel.locator('input[type=file]').setInputFiles({
    name: 'Trace.HAR',
    mimeType: 'application/json',
    buffer: Buffer.from(JSON.stringify(SAMPLE_HAR)),
  });
  await expect(panel.getByText(/^4 requests · 520 B transferred · 1\.01 s span · 1 error/)).toBeVisible();
  await expect(panel.getByRole('status')).toContainText('Showing 4 of 4 requests');

  await panel.getByRole('textbox', { name: 'Filter requests' }).fill('items');
  await expect(panel.getByRole('status')).toContainText('Showing 2 of 4 requests');
  await panel.getByRole('combobox', { name: 'Method' }).selectOption('POST');
  await expect(panel.getByRole('status')).toContainText('Showing 1 of 4 requests');
  await panel.getByText('/v1/items?access_token=tok123&page=2').click();
  await expect(panel.getByText('201 Created')).toBeVisible();

  await panel.getByRole('button', { name: 'Copy as cURL' }).click();
  const command = await page.evaluate(() => navigator.clipboard.readText());
  expect(command.split(' \\\n  ')).toEqual(SAMPLE_CURL_PARTS);

  await panel.getByRole('switch', { name: 'Remove response bodies' }).click();
  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save sanitized HAR' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('Trace.sanitized.har');
  const saved = JSON.parse(readFileSync(await file.path(), 'utf8'));
  expect(saved.log.entries[0].request.url).toBe('https://api.example.com/v1/items?access_token=%5BREDACTED%5D&page=2');
  expect(saved.log.entries[2].response.content.comment).toBe('Response body removed when the HAR was sanitized.');
  await expect(page.getByText('Saved Trace.sanitized.har. Replaced 8 sensitive values.')).toBeVisible();
});

test('arrow keys move the selection in a long archive', async ({ page }) => {
  const entries = Array.from({ length: 2000 }, (_, i) => ({
    startedDateTime: new Date(Date.UTC(2024, 0, 1, 0, 0, 0, i)).toISOString(),
    time: 5,
    request: { method: 'GET', url: `https://e.com/item/${i}`, headers: [] },
    response: { status: 200, content: { size: 1, mimeType: 'text/plain' } },
  }));
  const panel = await openTool(page, 'har-viewer');
  await panel.getByRole('textbox', { name: 'HAR' }).fill(JSON.stringify({ log: { entries } }));
  await expect(panel.getByRole('status')).toContainText('Showing 2,000 of 2,000 requests');
  expect(await panel.locator('tr.har-row').count()).toBeLessThan(100);
  await panel.locator('tr.har-row').first().click();
  const table = panel.getByRole('group', { name: 'Requests' });
  for (let i = 0; i < 40; i++) await table.press('ArrowDown');
  await expect(panel.locator('tr.har-row[data-selected]')).toContainText('/item/40');
  await expect(panel.getByText('https://e.com/item/40', { exact: true })).toBeVisible();
});
