import { expect, openTool, test } from './fixtures';

// The String Inspector in the built interface: the engine's segmenter and Unicode properties.

test('a zero-width space is flagged and "Copy without flagged characters" removes it', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'string-inspector');
  await expect(panel.getByText('Statistics appear here')).toBeVisible();
  await panel.getByRole('textbox', { name: 'Text' }).fill('pass\u200bword\tok\nnext line');
  await expect(panel.getByText('1 hidden or control character found: ZWSP ×1')).toBeVisible();
  await expect(panel.getByText('Invisible Zero-width space', { exact: true })).toBeVisible();
  await expect(panel.getByText('E2 80 8B · first at line 1, column 5')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText('22 characters · 24 bytes · 1 flagged');

  await panel.getByRole('button', { name: 'Copy without flagged characters' }).click();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('password\tok\nnext line');

  await panel.getByRole('button', { name: 'Copy stats' }).click();
  const stats = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
  expect(stats).toEqual({
    graphemes: 22,
    codeUnits: 22,
    codePoints: 22,
    words: 5,
    lines: 2,
    sentences: 2,
    bytes: 24,
    whitespace: 3,
    longestLine: 12,
    longestLineNumber: 1,
    lineEnding: 'LF',
  });
});

test('a family emoji and a character written two ways', async ({ page }) => {
  const panel = await openTool(page, 'string-inspector');
  await panel.getByRole('textbox', { name: 'Text' }).fill('👨\u200d👩\u200d👧\u200d👦 e\u0301 é');
  await expect(panel.getByText(/^1 character written in more than one way: é \(U\+0065 U\+0301 or U\+00E9\)/)).toBeVisible();
  const row = (term: string) => panel.locator('dt', { hasText: new RegExp(`^${term}$`) }).locator('+ dd');
  await expect(row('Characters')).toHaveText('5');
  await expect(row('UTF-16 units')).toHaveText('16');
  await expect(row('Code points')).toHaveText('12');
  await expect(row('UTF-8 bytes')).toHaveText('32');
  await expect(row('NFC')).toContainText('Differs from input');
});

test('a long paste is inspected in the worker, and the newest text wins', async ({ page }) => {
  const panel = await openTool(page, 'string-inspector');
  const input = panel.getByRole('textbox', { name: 'Text' });
  // Set as a paste would: typing 420,000 characters one by one is not what a person does.
  const paste = (text: string) =>
    input.evaluate((element: HTMLTextAreaElement, value) => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(element, value);
      element.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  const long = 'Zeile eins\u00a0und zwei.\n'.repeat(20_000);
  await paste(long);
  await expect(panel.getByRole('status')).toContainText('Inspecting…');
  await expect(panel.getByRole('status')).toContainText('420,000 characters · 440,000 bytes · 20,000 flagged');
  await expect(panel.getByText('The check for characters written in more than one way covered only the first 200,000 characters.')).toBeVisible();

  // A long text superseded by a short one: the short one's result stays.
  await paste(`${long}more`);
  await page.waitForTimeout(300);
  await paste('short');
  await expect(panel.getByRole('status')).toContainText('5 characters · 5 bytes · No hidden characters');
  await page.waitForTimeout(1500);
  await expect(panel.getByRole('status')).toContainText('5 characters · 5 bytes · No hidden characters');
});
