import { randomBytes } from 'node:crypto';
import { expect, test, type Page } from '@playwright/test';

/** How much of a long text the converter shows (ui/tools/base64/LongText.tsx). */
const SHOWN_LIMIT = 200_000;

// A file above a megabyte is encoded in the Base64 tool's worker, and swapped back
// and decoded there too.

async function openTool(page: Page) {
  await page.goto('/');
  const header = page.getByRole('button', { name: 'Converters', exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'Base64', exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: 'Base64' });
  await expect(panel.getByRole('textbox', { name: 'Text' })).toBeVisible();
  return panel;
}

test('a 3 MiB file is encoded and decoded off the page', async ({ page }) => {
  const bytes = randomBytes(3 << 20);
  const panel = await openTool(page);
  const workers: string[] = [];
  page.on('worker', (worker) => workers.push(worker.url()));

  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  // Handed over as bytes: a file on disk is read by the page only later, when it may be gone.
  await (await chooser).setFiles({ name: 'random.bin', mimeType: 'application/octet-stream', buffer: bytes });

  const status = panel.getByRole('status');
  await expect(status).toContainText('3.00 MB in · 4.00 MB out', { timeout: 30_000 });
  const shown = await panel.getByRole('textbox', { name: 'Base64 output' }).inputValue();
  expect(shown).toBe(bytes.toString('base64').slice(0, SHOWN_LIMIT));
  expect(workers.some((url) => url.includes('codecWorker'))).toBe(true);

  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(status).toContainText('4.00 MB in · 3.00 MB out (binary)', { timeout: 30_000 });
});
