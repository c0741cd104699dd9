import { expect, openTool, test } from './fixtures';

test('makes a password at open, follows the options and rates them', async ({ page }) => {
  const panel = await openTool(page, 'password-generator');
  const field = panel.getByLabel('Generated Password', { exact: true });
  await expect(field).toHaveValue(/^.{16}$/);
  await expect(panel.getByText('Strong', { exact: true })).toBeVisible();
  await panel.getByRole('switch', { name: 'Uppercase (A-Z)' }).click();
  await panel.getByRole('switch', { name: 'Numbers (0-9)' }).click();
  await panel.getByRole('switch', { name: 'Symbols (!@#$...)' }).click();
  await expect(field).toHaveValue(/^[a-z]{16}$/);
  await expect(panel.getByText('Weak', { exact: true })).toBeVisible();
  const kept = await field.inputValue();
  await panel.getByRole('switch', { name: 'Lowercase (a-z)' }).click();
  await expect(page.getByText('Please select at least one character type')).toBeVisible();
  await expect(field).toHaveValue(kept);
});
