import { expect, openTool, test } from './fixtures';

// The AI Text Cleaner in the built interface: the engine's Unicode properties, the
// option bars and copying the result.

test('cleans a chat answer with Markdown on and copies it', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'ai-text-cleaner');
  await expect(panel.getByText('Cleaned text appears here')).toBeVisible();
  await panel.getByRole('switch', { name: 'Remove Markdown' }).click();
  await panel
    .getByRole('textbox', { name: 'Text', exact: true })
    .fill('## Summary\n\nThe **sky** is blue.[1][2] See [the docs](https://x.io)[3]\u200b \u201cok\u201d\n\n```\nx = arr[1]\n```\nFamily: 👨\u200d👩\u200d👧   \n\n\n\n');
  const cleaned = 'Summary\n\nThe sky is blue. See the docs "ok"\n\n```\nx = arr[1]\n```\nFamily: 👨\u200d👩\u200d👧\n\n';
  await expect(panel.getByRole('textbox', { name: 'Cleaned text' })).toHaveValue(cleaned);
  const row = (term: string) => panel.locator('dt', { hasText: new RegExp(`^${term}$`) }).locator('+ dd');
  await expect(row('Citations')).toHaveText('3 citation markers removed');
  await expect(row('Markdown')).toHaveText('3 Markdown markers removed');
  await expect(row('Invisible')).toHaveText('1 invisible character removed');
  await expect(row('Quotes')).toHaveText('2 quotes straightened');
  await expect(panel.getByRole('status')).toContainText('changes');

  await panel.getByRole('button', { name: 'Copy cleaned text' }).click();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(cleaned);

  // The cleaned text is already clean.
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill(cleaned);
  await expect(panel.getByText('No changes needed with the current options.')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText(`${cleaned.length} → ${cleaned.length} characters · No changes`);
});

test('replaces dashes in the chosen style and keeps selectors of emoji', async ({ page }) => {
  const panel = await openTool(page, 'ai-text-cleaner');
  const doubled = panel.getByRole('button', { name: 'Em dash as “--”' });
  await expect(doubled).toBeDisabled();
  await panel.getByRole('switch', { name: 'Replace dashes' }).click();
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill('word\u2014word \u2764\ufe0f a\ufe0f');
  const output = panel.getByRole('textbox', { name: 'Cleaned text' });
  await expect(output).toHaveValue('word - word \u2764\ufe0f a');
  await doubled.click();
  await expect(output).toHaveValue('word--word \u2764\ufe0f a');
});
