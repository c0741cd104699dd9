import { expect, openTool, test } from './fixtures';

// Text Compare in the built interface.

test('compares two texts, steps through the changes and copies the patch', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'text-compare');
  await panel.getByRole('textbox', { name: 'Original' }).fill('a\nb\nc\n1\n2\n3\n4\n5\n6\n7\ncolour');
  await panel.getByRole('textbox', { name: 'Modified' }).fill('a\nx\nc\n1\n2\n3\n4\n5\n6\n7\ncolor\nend');
  await expect(panel.getByRole('status')).toContainText('Different');
  await expect(panel.getByRole('status')).toContainText('75% similar');
  await expect(panel.getByRole('status')).toContainText('1 added · 0 removed · 2 modified');

  await expect(panel.getByText('Change 1 of 2')).toBeVisible();
  await panel.getByRole('button', { name: 'Next change' }).click();
  await expect(panel.getByText('Change 2 of 2')).toBeVisible();
  await panel.getByRole('button', { name: 'Previous change' }).click();
  await panel.getByRole('button', { name: 'Previous change' }).click();
  await expect(panel.getByText('Change 2 of 2')).toBeVisible();

  await panel.getByRole('tab', { name: 'Character' }).click();
  await expect(panel.getByRole('listitem').filter({ hasText: 'Line 11' })).toHaveText('Line 11colour');

  await panel.getByRole('tab', { name: 'Unified' }).click();
  await panel.getByRole('button', { name: 'Copy patch' }).click();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
    ['--- original', '+++ modified', '@@ -1,5 +1,5 @@', ' a', '-b', '+x', ' c', ' 1', ' 2', '@@ -8,4 +8,5 @@', ' 5', ' 6', ' 7', '-colour', '+color', '+end'].join('\n'),
  );
});

test('two large unrelated texts are compared off the page as one block', async ({ page }) => {
  const panel = await openTool(page, 'text-compare');
  const lines = (prefix: string) => Array.from({ length: 100_000 }, (_, i) => `${prefix} line ${i}`).join('\n');
  // Set as a paste would: typing this much is far slower than the comparison.
  for (const [name, text] of [['Original', lines('old')], ['Modified', lines('new')]]) {
    await panel.getByRole('textbox', { name }).evaluate((field, value) => {
      const area = field as HTMLTextAreaElement;
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(area, value);
      area.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  }
  await expect(panel.getByRole('status')).toContainText('0% similar', { timeout: 30_000 });
  await expect(panel.getByRole('status')).toContainText('0 added · 0 removed · 100,000 modified');
  await expect(panel.getByText('Change 1 of 1')).toBeVisible();
});
