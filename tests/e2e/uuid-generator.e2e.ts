import { expect, openTool, test } from './fixtures';

// The UUID Generator in the built interface: identifiers from the core, digests from the library.

test('generates v7 UUIDs and the inspector reads their time back', async ({ page }) => {
  const panel = await openTool(page, 'uuid-generator');
  await panel.getByLabel('Version', { exact: true }).selectOption('7');
  const before = Date.now();
  await panel.getByRole('button', { name: 'Generate 5 UUID v7s' }).click();
  const output = panel.getByLabel('Output', { exact: true });
  await expect(output).toHaveValue(/^([0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\n){4}[0-9a-f-]{36}$/);
  const first = (await output.inputValue()).split('\n')[0];
  await panel.getByLabel('UUID or ULID', { exact: true }).fill(first.toUpperCase());
  const inspection = panel.getByRole('definition');
  await expect(inspection.nth(0)).toHaveText('UUID');
  await expect(inspection.nth(1)).toHaveText('7');
  await expect(inspection.nth(2)).toHaveText('RFC 4122 / RFC 9562');
  const shown = Date.parse((await inspection.nth(3).textContent()) ?? '');
  expect(Math.abs(shown - before)).toBeLessThan(60_000);
  await panel.getByLabel('UUID or ULID', { exact: true }).fill('8ZZZZZZZZZZZZZZZZZZZZZZZZZ');
  await expect(panel.getByRole('alert')).toHaveText('Not a valid UUID or ULID');
});

test('v5 of hello in the DNS namespace, and the count rules', async ({ page }) => {
  const panel = await openTool(page, 'uuid-generator');
  await panel.getByLabel('Version', { exact: true }).selectOption('5');
  await panel.getByLabel('Name', { exact: true }).fill('hello');
  await panel.getByRole('button', { name: 'Generate 1 UUID v5' }).click();
  await expect(panel.getByLabel('Output', { exact: true })).toHaveValue('9342d47a-1bab-5709-9869-c840b2eac501');
  await panel.getByLabel('Namespace', { exact: true }).selectOption('custom');
  await panel.getByLabel('Custom namespace UUID').fill('not-a-uuid');
  await expect(panel.getByRole('alert')).toHaveText('Enter a valid UUID.');
  await panel.getByLabel('Version', { exact: true }).selectOption('ulid');
  await panel.getByLabel('Count', { exact: true }).fill('0');
  await panel.getByRole('button', { name: 'Generate 1 ULID' }).click();
  await expect(panel.getByLabel('Output', { exact: true })).toHaveValue(/^[0-7][0-9A-HJKMNP-TV-Z]{25}$/);
  await panel.getByLabel('Count', { exact: true }).fill('5000');
  await panel.getByRole('button', { name: 'Generate 5,000 ULIDs' }).click();
  await expect(page.getByText('Count must be between 1 and 1000')).toBeVisible();
  await expect(panel.getByLabel('Output', { exact: true })).toHaveValue(/^[0-7][0-9A-HJKMNP-TV-Z]{25}$/);
});
