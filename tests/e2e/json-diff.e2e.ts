import { expect, openTool, test } from './fixtures';

// JSON Diff in the built interface.

test('compares two documents, filters the changes and copies the JSON Patch', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'json-diff');
  await panel.getByRole('textbox', { name: 'Original' }).fill('{"a": 1, "b": [1, 2], "gone": "x"}');
  await panel.getByRole('textbox', { name: 'Modified' }).fill('b: [1, 2, 3]\na: 1.0\n');
  await expect(panel.getByRole('status')).toContainText('JSON and YAML · 1 added · 1 removed · 0 changed · 0 type changed');

  await panel.getByRole('tab', { name: 'Removed 1' }).click();
  await expect(panel.getByRole('list', { name: 'Changes' }).getByRole('listitem')).toHaveText(['-$.gone"x"']);
  await panel.getByRole('button', { name: 'Copy JSON Patch' }).click();
  const patch = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
  expect(patch).toEqual([
    { op: 'add', path: '/b/2', value: 3 },
    { op: 'remove', path: '/gone' },
  ]);
  await panel.getByRole('button', { name: 'Copy changes' }).click();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('- $.gone: "x"');
});

test('large documents are compared in the worker, with rows, filters and copies', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'json-diff');
  const items = Array.from({ length: 20_000 }, (_, i) => ({ id: i, name: `item number ${i}`, tags: ['a', 'b'], price: i * 1.5 }));
  const original = JSON.stringify(items);
  items[7].name = 'renamed';
  items.push({ id: 20_000, name: 'new', tags: [], price: 0 });
  const modified = JSON.stringify(items);
  expect(original.length + modified.length).toBeGreaterThan(1_000_000);
  await panel.getByRole('textbox', { name: 'Original' }).fill(original);
  await panel.getByRole('textbox', { name: 'Modified' }).fill(modified);
  await expect(panel.getByRole('status')).toContainText('JSON · 1 added · 0 removed · 1 changed · 0 type changed', { timeout: 30_000 });

  await panel.getByRole('tab', { name: 'Changed 1' }).click();
  await expect(panel.getByRole('list', { name: 'Changes' }).getByRole('listitem')).toHaveText(['~$[7].name"item number 7" → "renamed"']);
  await panel.getByRole('button', { name: 'Copy JSON Patch' }).click();
  const patch = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
  expect(patch).toEqual([
    { op: 'replace', path: '/7/name', value: 'renamed' },
    { op: 'add', path: '/20000', value: { id: 20_000, name: 'new', tags: [], price: 0 } },
  ]);
});
