import { expect, openTool, test } from './fixtures';

// The Token Counter in the built interface: the tokenizer loads as its own chunk on first use.

test('counts a text, shows its tokens and copies the counts', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'token-counter');
  await expect(panel.getByRole('status').last()).toContainText('Ready');
  await panel.getByRole('textbox', { name: 'Text' }).fill('Hello world 🫠\nsecond line');
  await expect(panel.getByText('8 tokens (o200k) · 25 characters')).toBeVisible();
  const row = (term: string) => panel.locator('dt', { hasText: new RegExp(`^${term}$`) }).locator('+ dd');
  await expect(row('OpenAI tokens')).toHaveText('8');
  await expect(row('Lines')).toHaveText('2');
  await expect(row('Claude')).toHaveText('≈ 10 (8 to 11)');

  await panel.getByRole('switch', { name: 'Show tokens' }).click();
  const tokens = panel.getByRole('region', { name: 'Tokens (o200k_base)' });
  await expect(tokens.locator('.token-piece').first()).toHaveText('Hello');
  await expect(tokens.locator('.token-piece[title="3 tokens for one character"]')).toHaveText('·🫠');
  await expect(tokens.getByText('↵', { exact: false })).toHaveCount(1);

  await panel.getByRole('button', { name: 'Copy counts' }).click();
  const copied = JSON.parse(await page.evaluate(() => navigator.clipboard.readText()));
  expect(copied).toEqual({
    o200kTokens: 8,
    estimates: { claude: 10, gemini: 8, llama: 9, rule: 7 },
    characters: 25,
    words: 5,
    lines: 2,
    utf8Bytes: 28,
  });
});

test('imports a price table and prices the text', async ({ page }) => {
  const panel = await openTool(page, 'token-counter');
  await panel.getByRole('textbox', { name: 'Text' }).fill('word '.repeat(999) + 'word');
  await expect(panel.getByText(/^1,000 tokens \(o200k\)/)).toBeVisible();

  await panel.getByRole('button', { name: 'Import JSON' }).click();
  const area = panel.getByRole('textbox', { name: 'Price table JSON' });
  await area.fill('[{ "name": "my-model", "input": 2.5, "output": 10 }, { "name": "other", "input": 1, "output": 1, "basis": "gpt" }]');
  await panel.getByRole('button', { name: 'Replace table' }).click();
  await expect(panel.getByRole('alert')).toHaveText('Model 2 has an unknown basis. Use one of: openai, claude, gemini, llama, rule.');
  await area.fill('{ "models": [{ "name": "my-model", "input": 2.5, "output": 10 }] }');
  await panel.getByRole('button', { name: 'Replace table' }).click();
  await expect(area).toHaveCount(0);

  await panel.getByLabel('Output tokens').fill('500');
  const cells = panel.getByRole('table').getByRole('row').nth(1).getByRole('cell');
  await expect(cells.nth(3)).toHaveText('$0.0025');
  await expect(cells.nth(4)).toHaveText('$0.0050');
  await expect(cells.nth(5)).toHaveText('$0.0075');

  await panel.getByRole('button', { name: '8K context, 8,192 tokens' }).click();
  await panel.getByLabel('Output tokens').fill('8000');
  await expect(panel.getByText('9,000 of 8,192 tokens (110%) · Over the limit by 808 tokens')).toBeVisible();

  // The table outlives the tab.
  await page.reload();
  const again = await openTool(page, 'token-counter', { navigate: false });
  await expect(again.getByRole('table').getByText('my-model')).toBeVisible();
});
