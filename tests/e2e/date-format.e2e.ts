import { expect, openTool, test } from './fixtures';

// The Date Format Translator in the built interface, over the WebAssembly core.

test('a Java format is detected and written in every dialect with previews', async ({ page }) => {
  const panel = await openTool(page, 'date-format');
  await expect(panel.getByText('Translations appear here')).toBeVisible();
  await panel.getByRole('switch', { name: 'UTC' }).click();
  await panel.getByLabel('Preview date').fill('2024-02-29T13:05:09');
  await panel.getByRole('textbox', { name: 'Format', exact: true }).fill("yyyy-MM-dd'T'HH:mm:ssXXX");

  await expect(panel.getByText('Read as Java / Kotlin / Swift (detected)')).toBeVisible();
  await expect(panel.getByRole('combobox', { name: 'Source dialect' })).toContainText('Auto (Java / Kotlin / Swift)');
  await expect(panel.getByRole('textbox', { name: 'Go format' })).toHaveValue('2006-01-02T15:04:05Z07:00');
  await expect(panel.getByRole('textbox', { name: 'Moment.js / Day.js format' })).toHaveValue('YYYY-MM-DD[T]HH:mm:ssZ');
  await expect(panel.getByLabel('Go preview')).toHaveText('2024-02-29T13:05:09Z');
  await expect(panel.getByLabel('Moment.js / Day.js warnings')).toContainText(
    'Moment.js and Day.js print +00:00 for UTC, never Z.',
  );
  const tokens = panel.getByRole('table', { name: 'Tokens' });
  await expect(tokens).toContainText('Year, 4 digits');
  await expect(tokens).toContainText('UTC offset, Z for UTC (-07:00)');
});

test('a chosen source dialect and its warnings', async ({ page }) => {
  const panel = await openTool(page, 'date-format');
  await panel.getByRole('combobox', { name: 'Source dialect' }).selectOption('.NET');
  await panel.getByRole('textbox', { name: 'Format', exact: true }).fill('d');
  await expect(panel.getByText('Read as .NET', { exact: true })).toBeVisible();
  await expect(panel.getByRole('status').filter({ hasText: 'standard format' })).toContainText(
    'A single letter such as d is a .NET standard format, not a custom one. Write %d for the custom specifier.',
  );
  await panel.getByRole('combobox', { name: 'Source dialect' }).selectOption('Go');
  await panel.getByRole('textbox', { name: 'Format', exact: true }).fill('2');
  await expect(panel.getByRole('textbox', { name: '.NET format' })).toHaveValue('%d');
  await panel.getByRole('button', { name: 'Clear' }).click();
  await expect(panel.getByText('Translations appear here')).toBeVisible();
});
