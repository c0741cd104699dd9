import { expect, openTool, test } from './fixtures';

// The URL Encoder in the built interface, over the engine's URI functions.

test('text is encoded, swapped and decoded; a bad escape is reported', async ({ page }) => {
  const panel = await openTool(page, 'url-encoder');
  const status = panel.getByRole('status');
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill('Hello World! @#$');
  await expect(panel.getByRole('textbox', { name: 'Encoded text', exact: true })).toHaveValue('Hello%20World!%20%40%23%24');
  await expect(status).toContainText('16 → 26 characters');
  await panel.getByRole('switch', { name: 'Spaces as +' }).click();
  await expect(panel.getByRole('textbox', { name: 'Encoded text', exact: true })).toHaveValue('Hello+World!+%40%23%24');

  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(panel.getByRole('tab', { name: 'Decode' })).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByRole('textbox', { name: 'Decoded text', exact: true })).toHaveValue('Hello World! @#$');

  await panel.getByRole('textbox', { name: 'Encoded text', exact: true }).fill('100%');
  await expect(panel.getByRole('alert').or(panel.getByText('Invalid percent-encoding. Each % must be followed by two hex digits.'))).toBeVisible();
  await expect(status).toContainText('Invalid input');
});

test('a URL is parsed, its parameters edited and the URL rebuilt', async ({ page }) => {
  const panel = await openTool(page, 'url-encoder');
  await panel.getByRole('tab', { name: 'Parse URL' }).click();
  await panel.getByRole('textbox', { name: 'URL', exact: true }).fill('https://example.com/docs?tag=a&tag=b&flag#top');
  await expect(panel.getByText('Query parameters (3)')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText('example.com · 3 parameters');
  const rebuilt = panel.getByRole('textbox', { name: 'Rebuilt URL', exact: true });
  await expect(rebuilt).toHaveValue('https://example.com/docs?tag=a&tag=b&flag=#top');

  await panel.getByRole('textbox', { name: 'Parameter 1 value', exact: true }).fill('a b');
  await panel.getByRole('textbox', { name: 'Parameter 2 name', exact: true }).fill('');
  await expect(rebuilt).toHaveValue('https://example.com/docs?tag=a%20b&flag=#top');
  await expect(panel.getByRole('textbox', { name: 'Parameter 2 name', exact: true })).toBeVisible();
  await panel.getByRole('button', { name: 'Remove parameter 3' }).click();
  await panel.getByRole('button', { name: 'Add parameter' }).click();
  await expect(panel.getByText('Query parameters (3)')).toBeVisible();
  await expect(rebuilt).toHaveValue('https://example.com/docs?tag=a%20b#top');

  await panel.getByRole('textbox', { name: 'URL', exact: true }).fill('http://[2001:db8::1]:8080/');
  await expect(rebuilt).toHaveValue('http://[2001:db8::1]:8080/');
});
