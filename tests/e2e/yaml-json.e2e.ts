import { expect, openTool, test } from './fixtures';

// Config Converter in the built interface: YAML to TOML (its library loaded on first
// need) and to TOON with the token line.

test('YAML becomes TOML, then TOON with the token comparison', async ({ page }) => {
  const panel = await openTool(page, 'yaml-json');
  await expect(panel.getByText('JSON appears here')).toBeVisible();
  await panel.getByRole('combobox', { name: 'Target format' }).selectOption('toml');
  await panel
    .getByRole('textbox', { name: 'YAML input' })
    .fill('users:\n  - id: 1\n    name: Ada\n  - id: 2\n    name: Bob\nowner:\n  name: Brambix');
  await expect(panel.getByRole('textbox', { name: 'TOML output' })).toHaveValue(
    '[[users]]\nid = 1\nname = "Ada"\n\n[[users]]\nid = 2\nname = "Bob"\n\n[owner]\nname = "Brambix"\n',
  );

  await panel.getByRole('combobox', { name: 'Target format' }).selectOption('toon');
  await expect(panel.getByRole('textbox', { name: 'TOON output' })).toHaveValue(
    'users[2]{id,name}:\n  1,Ada\n  2,Bob\nowner:\n  name: Brambix\n',
  );
  const tokens = panel.getByTitle('Tokens counted with the o200k_base encoding (GPT-4o and newer)');
  await expect(tokens).toHaveText(/^o200k tokens: TOON \d+, JSON \d+ minified, \d+ pretty\. TOON (saves|uses) [\d.]+% /);
  await expect(panel.getByText(/^6 lines/)).toBeVisible();
});
