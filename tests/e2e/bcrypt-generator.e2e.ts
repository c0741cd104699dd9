import { expect, openTool, test } from './fixtures';

// The Bcrypt Generator in the built interface: bcryptjs in its worker.

test('verifies a known hash and reads its cost', async ({ page }) => {
  const panel = await openTool(page, 'bcrypt-generator');
  await panel.getByRole('tab', { name: 'Verify Hash' }).click();
  await panel.getByPlaceholder('Enter the original plain text...').fill('U*U');
  // A published test vector of the original bcrypt, pasted with spaces around it.
  await panel
    .getByPlaceholder('Paste the bcrypt hash here (e.g. $2b$12$…)')
    .fill('  $2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW ');
  await panel.getByRole('button', { name: 'Verify Hash' }).click();
  await expect(panel.getByText('✓ Match — the hash matches the plain text.')).toBeVisible();
  await expect(panel.getByText('Hash cost factor: 5 rounds')).toBeVisible();
  await panel.getByPlaceholder('Enter the original plain text...').fill('U*U*');
  await panel.getByRole('button', { name: 'Verify Hash' }).click();
  await expect(panel.getByText('✗ No Match — the hash does not match the plain text.')).toBeVisible();
});

test('hashes at a chosen cost and the hash verifies', async ({ page }) => {
  const panel = await openTool(page, 'bcrypt-generator');
  await panel.getByPlaceholder('Enter password or text to hash...').fill('correct horse');
  const slider = panel.getByLabel(/Salt Rounds/);
  await slider.fill('4');
  await expect(panel.getByText('Very Fast (less secure)')).toBeVisible();
  await panel.getByRole('button', { name: 'Generate Bcrypt Hash' }).click();
  const hash = panel.getByLabel('Bcrypt Hash', { exact: true }).first();
  await expect(hash).toHaveValue(/^\$2b\$04\$.{53}$/);
  const value = await hash.inputValue();
  await panel.getByRole('tab', { name: 'Verify Hash' }).click();
  await panel.getByPlaceholder('Enter the original plain text...').fill('correct horse');
  await panel.getByPlaceholder('Paste the bcrypt hash here (e.g. $2b$12$…)').fill(value);
  await panel.getByRole('button', { name: 'Verify Hash' }).click();
  await expect(panel.getByText('✓ Match — the hash matches the plain text.')).toBeVisible();
});
