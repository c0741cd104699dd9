import type { Page } from '@playwright/test';
import { expect, test } from './fixtures';

// Paste suggestions on the home page of the built interface: a real Ctrl+V with the text on
// the clipboard, the banner's proposal, and the handoff into the chosen tool's input.

const JSON_TEXT = '{"name": "brambix", "tools": [1, 2, 3]}';

async function pasteOnHome(page: Page, text: string) {
  await page.evaluate((value) => navigator.clipboard.writeText(value), text);
  await page.getByRole('heading', { name: 'Your workspace' }).click();
  await page.keyboard.press('Control+V');
}

test.beforeEach(async ({ context, page }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto('/');
});

test('a JSON object pasted on the home page opens in the JSON Viewer with the text in its input', async ({ page }) => {
  await pasteOnHome(page, `\n  ${JSON_TEXT}\n`);
  const banner = page.getByRole('status').filter({ hasText: 'Looks like JSON.' });
  await expect(banner).toBeVisible();
  // The first suggestion opens with Enter; JSON to Code is the second; then Dismiss.
  await expect(banner.getByRole('button')).toHaveText(['Open JSON Viewer↵', 'JSON to Code', '']);
  await banner.getByRole('button', { name: 'Open JSON Viewer' }).click();
  await expect(banner).toHaveCount(0);
  const panel = page.getByRole('tabpanel', { name: 'JSON Viewer' });
  await expect(panel.getByRole('textbox', { name: 'JSON Input' })).toHaveValue(JSON_TEXT);
  await expect(panel.getByRole('textbox', { name: 'JSON Input' })).toBeFocused();
});

test('Enter opens the first suggestion, and an address reaches the IP / CIDR Calculator', async ({ page }) => {
  await pasteOnHome(page, '10.0.0.0/8');
  await expect(page.getByRole('status').filter({ hasText: 'Looks like a CIDR block.' })).toBeVisible();
  await page.keyboard.press('Enter');
  const panel = page.getByRole('tabpanel', { name: 'IP / CIDR Calculator' });
  await expect(panel.getByRole('textbox').first()).toHaveValue('10.0.0.0/8');
});

test('nothing is proposed with the preference off, or for a paste into the sidebar filter', async ({ page }) => {
  const filter = page.getByRole('textbox', { name: 'Filter tools' });
  await page.evaluate((value) => navigator.clipboard.writeText(value), JSON_TEXT);
  await filter.click();
  await page.keyboard.press('Control+V');
  await expect(filter).toHaveValue(JSON_TEXT);
  await expect(page.getByRole('button', { name: 'Dismiss suggestion' })).toHaveCount(0);

  await page.evaluate(() => localStorage.setItem('brambix-paste-suggestions', 'false'));
  await page.reload();
  await pasteOnHome(page, JSON_TEXT);
  await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Dismiss suggestion' })).toHaveCount(0);
});
