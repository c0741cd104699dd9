import { expect, openTool, test } from './fixtures';

test('Nano IDs by default, a typed alphabet in Custom, and its errors', async ({ page }) => {
  const panel = await openTool(page, 'random-string');
  const output = panel.getByRole('textbox', { name: 'Random strings' });
  await expect(output).toHaveValue(/^([A-Za-z0-9_-]{21}\n){4}[A-Za-z0-9_-]{21}$/);
  await expect(page.getByRole('status').filter({ hasText: '~126 bits' })).toContainText('5 strings · 64-character alphabet');
  await panel.getByRole('tab', { name: 'Custom' }).click();
  await panel.getByLabel('Alphabet', { exact: true }).fill('aaaa');
  await expect(panel.getByText('The alphabet needs at least 2 different characters.')).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Regenerate' })).toBeDisabled();
  await panel.getByLabel('Alphabet', { exact: true }).fill('ab');
  await panel.getByLabel('Prefix', { exact: true }).fill('user_');
  await expect(output).toHaveValue(/^(user_[ab]{21}\n){4}user_[ab]{21}$/);
  await panel.getByLabel('Count', { exact: true }).fill('999');
  await panel.getByLabel('Count', { exact: true }).blur();
  await expect(panel.getByLabel('Count', { exact: true })).toHaveValue('500');
});
