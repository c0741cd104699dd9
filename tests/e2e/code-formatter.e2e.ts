import { expect, openTool, test } from './fixtures';

// The Code Formatter in the built interface: beautifying through the libraries
// and minifying through the core, both in the format worker.

test('beautifies JavaScript, minifies it with the statistics, and shows an error', async ({ page }) => {
  const panel = await openTool(page, 'code-formatter');
  await panel.getByRole('tab', { name: 'JavaScript' }).click();
  const input = panel.getByRole('textbox', { name: 'JavaScript input' });
  await input.fill('function add(a,b){return a+b}\nconst total=add(1,2);');
  const formatted = panel.getByRole('textbox', { name: 'Formatted JavaScript' });
  await expect(formatted).toHaveValue('function add(a, b) {\n  return a + b\n}\nconst total = add(1, 2);');
  await expect(panel.getByRole('status')).toContainText('4 lines');

  await panel.getByRole('tab', { name: 'Minify' }).click();
  await input.fill('let a = 1 // one\nlet b = a + +c');
  await expect(panel.getByRole('textbox', { name: 'Minified JavaScript' })).toHaveValue('let a=1\nlet b=a+ +c');
  await expect(panel.getByRole('status')).toContainText('% smaller · 2 lines · Names are not shortened');

  await panel.getByRole('tab', { name: 'CSS' }).click();
  await panel.getByRole('textbox', { name: 'CSS input' }).fill('a { b: "x');
  await expect(panel.getByRole('alert')).toHaveText('Unterminated string in the CSS.');
  await expect(panel.getByRole('status')).toContainText('Invalid input');
});

test('formats SQL in the chosen dialect and names the parse error', async ({ page }) => {
  const panel = await openTool(page, 'code-formatter');
  await panel.getByRole('tab', { name: 'SQL' }).click();
  await panel.getByRole('combobox', { name: 'SQL dialect' }).selectOption('postgresql');
  await panel.getByRole('tab', { name: '4 spaces' }).click();
  const input = panel.getByRole('textbox', { name: 'SQL input' });
  await input.fill('select id from users where active = 1');
  await expect(panel.getByRole('textbox', { name: 'Formatted SQL' })).toHaveValue('select\n    id\nfrom\n    users\nwhere\n    active = 1');
  await input.fill('select (((');
  await expect(panel.getByRole('alert')).not.toBeEmpty();
  await expect(panel.getByRole('status')).toContainText('Invalid input');
});
