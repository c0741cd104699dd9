import { expect, openTool, test } from './fixtures';

// The Regex Tester in the built interface: patterns run in the regex worker.

const TIMED_OUT = 'The pattern ran for more than 2 seconds and was stopped.';

test('matches highlight and list as the pattern is typed; replace swaps words', async ({ page }) => {
  const panel = await openTool(page, 'regex-generator');
  await panel.getByRole('textbox', { name: 'Pattern' }).fill('a*');
  await panel.getByRole('textbox', { name: 'Test text' }).fill('baa');
  const list = panel.getByRole('list', { name: 'Matches' });
  await expect(list.getByRole('listitem')).toHaveCount(3);
  await expect(list.getByRole('listitem').nth(0)).toContainText('at 0');
  await expect(list.getByRole('listitem').nth(1)).toContainText('1–3');
  await expect(panel.getByRole('status')).toContainText('3 matches');
  await expect(panel.locator('.regex-highlight mark')).toHaveCount(3);

  await panel.getByRole('tab', { name: 'Replace' }).click();
  await panel.getByRole('textbox', { name: 'Pattern' }).fill('(\\w+) (\\w+)');
  await panel.getByRole('textbox', { name: 'Replace with' }).fill('$2 $1');
  await panel.getByRole('textbox', { name: 'Test text' }).fill('hello world');
  await expect(panel.getByRole('textbox', { name: 'Replaced text' })).toHaveValue('world hello');
});

test('a catastrophic pattern is stopped after 2 seconds, the page stays live, and the next edit works', async ({ page }) => {
  const panel = await openTool(page, 'regex-generator');
  await panel.getByRole('textbox', { name: 'Test text' }).fill(`${'a'.repeat(40)}b`);
  const pattern = panel.getByRole('textbox', { name: 'Pattern' });
  await pattern.fill('(a+)+$');
  // The page answers while the worker backtracks (run on the page, this would never return).
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => document.readyState)).toBe('complete');
  await expect(panel.getByRole('alert')).toContainText(TIMED_OUT, { timeout: 15_000 });
  await expect(panel.getByText('Fix the pattern to see matches')).toBeVisible();

  await pattern.fill('a+');
  await expect(panel.getByRole('alert')).toHaveCount(0);
  await expect(panel.getByRole('status')).toContainText('1 match');
});

test('an invalid pattern names the problem once, and 1,001 matches stop at the limit', async ({ page }) => {
  const panel = await openTool(page, 'regex-generator');
  await panel.getByRole('textbox', { name: 'Pattern' }).fill('(a');
  await expect(panel.getByRole('alert')).toHaveText(/^Invalid pattern: (?!Invalid regular expression)/);

  await panel.getByRole('textbox', { name: 'Pattern' }).fill('a');
  await panel.getByRole('textbox', { name: 'Test text' }).fill('a'.repeat(1001));
  await expect(panel.getByText('Showing the first 1,000 matches. Highlights and the list stop there.')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText('1,000 matches');
});
