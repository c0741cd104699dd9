import { expect, test } from '@playwright/test';

test('the built core check page shows sizes computed by the core, in the page and in a worker', async ({ page }) => {
  await page.goto('/dev/core-check.html');
  await expect(page.getByRole('heading', { name: 'Brambix' })).toBeVisible();
  const inPage = page.getByLabel('Size computed in the page');
  const inWorker = page.getByLabel('Size computed in a worker');
  await expect(inPage).toHaveText('1.50 KB');
  await expect(inWorker).toHaveText('1.50 KB');

  await page.getByLabel('Byte count').fill('1048575');
  await expect(inPage).toHaveText('1024.0 KB');
  await expect(inWorker).toHaveText('1024.0 KB');
});
