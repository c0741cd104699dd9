import { expect, openTool, test } from './fixtures';

// PHP Tools in the built interface: serialized data to JSON and back.

test('serialized data becomes JSON, and Swap serializes it back unchanged', async ({ page }) => {
  const panel = await openTool(page, 'php-tools');
  const serialized = 'a:3:{s:4:"name";s:5:"Alice";s:4:"tags";a:1:{i:0;s:3:"php";}s:5:"ratio";d:1;}';
  await panel.getByRole('textbox', { name: 'Serialized' }).fill(serialized);
  await expect(panel.getByRole('textbox', { name: 'JSON' })).toHaveValue(
    '{\n  "name": "Alice",\n  "tags": [\n    "php"\n  ],\n  "ratio": 1.0\n}',
  );
  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(panel.getByRole('tab', { name: 'From JSON' })).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByRole('textbox', { name: 'Serialized' })).toHaveValue(serialized);
  await expect(panel.getByText(/ → 76 characters$/)).toBeVisible();
});
