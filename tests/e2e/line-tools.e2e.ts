import { expect, openTool, test } from './fixtures';

// Line Tools in the built interface.

const result = (panel: import('@playwright/test').Locator) => panel.getByRole('textbox', { name: 'Result', exact: true });

test('process sorts, dedupes and filters; compare and transform work on their inputs', async ({ page }) => {
  const panel = await openTool(page, 'line-tools');
  await panel.getByRole('textbox', { name: 'Lines', exact: true }).fill('file10\nfile2\nfile2\nother');
  await panel.getByRole('tab', { name: 'Natural' }).click();
  await panel.getByRole('switch', { name: 'Remove duplicates' }).click();
  await expect(result(panel)).toHaveValue('file2\nfile10\nother');
  await panel.getByRole('textbox', { name: 'Filter lines' }).fill('file');
  await expect(result(panel)).toHaveValue('file2\nfile10');
  await expect(panel.getByRole('status')).toContainText('4 lines → 2 lines · 3 matched · 1 duplicate removed');

  await panel.getByRole('tab', { name: 'Transform' }).click();
  await panel.getByRole('combobox', { name: 'Transformation' }).selectOption('regex');
  await panel.getByRole('textbox', { name: 'Find' }).fill('(\\w+?)(\\d+)');
  await panel.getByRole('textbox', { name: 'Replacement' }).fill('$2-$1');
  await expect(result(panel)).toHaveValue('10-file\n2-file\n2-file\nother');

  await panel.getByRole('tab', { name: 'Compare' }).click();
  await panel.getByRole('textbox', { name: 'List A' }).fill('1\n2\n2\n3');
  await panel.getByRole('textbox', { name: 'List B' }).fill('3\n4');
  await expect(panel.getByRole('status')).toContainText('A: 3 unique items · B: 2 unique items · 1 in both');
  await panel.getByRole('tab', { name: 'In both (1)' }).click();
  await expect(result(panel)).toHaveValue('3');
});

test('a catastrophic filter pattern is stopped after 2 seconds, and the next edit works', async ({ page }) => {
  const panel = await openTool(page, 'line-tools');
  await panel.getByRole('textbox', { name: 'Lines', exact: true }).fill(`${'a'.repeat(40)}b\nab`);
  await panel.getByRole('switch', { name: 'Regex' }).click();
  const filter = panel.getByRole('textbox', { name: 'Filter lines' });
  await filter.fill('^(a+)+$');
  await page.waitForTimeout(300);
  expect(await page.evaluate(() => document.readyState)).toBe('complete');
  await expect(panel.getByRole('alert')).toContainText('The pattern ran for more than 2 seconds and was stopped.', {
    timeout: 15_000,
  });

  await filter.fill('^a+b$');
  await expect(panel.getByRole('alert')).toHaveCount(0);
  await expect(result(panel)).toHaveValue(`${'a'.repeat(40)}b\nab`);
  await expect(panel.getByRole('status')).toContainText('2 matched');
});

test('a large list is sorted off the page and its result shown in part', async ({ page }) => {
  const panel = await openTool(page, 'line-tools');
  const lines = Array.from({ length: 200_000 }, (_, index) => `item ${(index * 7919) % 200_000}`);
  await panel.getByRole('textbox', { name: 'Lines', exact: true }).evaluate((field, text) => {
    const area = field as HTMLTextAreaElement;
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(area, text);
    area.dispatchEvent(new Event('input', { bubbles: true }));
  }, lines.join('\n'));
  await panel.getByRole('tab', { name: 'Natural' }).click();
  await expect(panel.getByRole('status')).toContainText('200,000 lines → 200,000 lines', { timeout: 30_000 });
  await expect(result(panel)).toHaveValue(/^item 0\nitem 1\nitem 2\n/);
});

test('a large text is transformed off the page', async ({ page }) => {
  const workers: string[] = [];
  page.on('worker', (worker) => workers.push(worker.url()));
  const panel = await openTool(page, 'line-tools');
  await panel.getByRole('textbox', { name: 'Lines', exact: true }).evaluate((field, text) => {
    const area = field as HTMLTextAreaElement;
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(area, text);
    area.dispatchEvent(new Event('input', { bubbles: true }));
  }, 'abcdefgh\n'.repeat(15_000));
  // Process mode sorts these in its worker first; Transform mode starts one of its own.
  await expect(panel.getByRole('status')).toContainText('15,000 lines → 15,000 lines', { timeout: 15_000 });
  const before = workers.filter((url) => url.includes('lineWorker')).length;
  await panel.getByRole('tab', { name: 'Transform' }).click();
  await panel.getByRole('combobox', { name: 'Transformation' }).selectOption('wrap');
  await panel.getByRole('textbox', { name: 'Prefix' }).fill('<');
  await expect(panel.getByText(/^<abcdefgh\n<abcdefgh\n/)).toBeVisible({ timeout: 15_000 });
  expect(workers.filter((url) => url.includes('lineWorker'))).toHaveLength(before + 1);
});
