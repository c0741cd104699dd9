import { expect, test, type Page } from '@playwright/test';

// Preferences, the Settings dialog and in-app shortcut recording, in the built interface
// running as a plain browser page (no desktop host).

async function start(page: Page, stored: Record<string, string> = {}) {
  await page.goto('/');
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
  await page.reload();
}

async function openSettings(page: Page) {
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Settings' });
  await expect(dialog).toBeVisible();
  return dialog;
}

const favoritesCounter = (page: Page) =>
  page.getByRole('navigation', { name: 'Tools' }).getByText(/^\d\/5$/);

test('favorites stop at five with a notification; clearing them can be undone in order', async ({ page }) => {
  await start(page);
  const filter = page.getByRole('textbox', { name: 'Filter tools' });
  await filter.fill('json');
  for (const name of ['JSON Diff', 'JSON Viewer', 'CSV to JSON', 'JSON to Code', 'PHP Tools']) {
    await page.getByRole('button', { name: `Favorite ${name}` }).first().click();
  }
  await expect(favoritesCounter(page)).toHaveText('5/5');
  await page.getByRole('button', { name: 'Favorite Config Converter' }).click();
  await expect(page.getByText('Maximum 5 favorites allowed. Remove one first.')).toBeVisible();
  await expect(favoritesCounter(page)).toHaveText('5/5');
  const order = JSON.stringify(['json-diff', 'json-viewer', 'csv-json', 'json-typescript', 'php-tools']);
  expect(await page.evaluate(() => localStorage.getItem('brambix-favorites'))).toBe(order);

  const dialog = await openSettings(page);
  await expect(dialog.getByText('5 saved on this computer.')).toBeVisible();
  await dialog.getByRole('button', { name: 'Clear favorites' }).click();
  await expect(dialog.getByText('0 saved on this computer.')).toHaveCount(2);
  await expect(dialog.getByRole('button', { name: 'Clear favorites' })).toBeDisabled();
  // The notification's Undo works while the dialog is open, and does not close it.
  await page.getByRole('button', { name: 'Undo' }).click();
  await expect(dialog).toBeVisible();
  await expect(dialog.getByText('5 saved on this computer.')).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem('brambix-favorites'))).toBe(order);
});

test('stored ids that left the catalog are kept but not counted', async ({ page }) => {
  await start(page, { 'brambix-favorites': '["json-viewer","retired-tool","base64"]' });
  await expect(favoritesCounter(page)).toHaveText('2/5');
  const dialog = await openSettings(page);
  await expect(dialog.getByText('2 saved on this computer.')).toBeVisible();
});

test('settings persist across a reload', async ({ page }) => {
  await start(page);
  let dialog = await openSettings(page);
  await dialog.getByRole('switch', { name: 'Show the sidebar at launch' }).click();
  await dialog.getByRole('switch', { name: 'Suggest a tool when I paste' }).click();
  await dialog.getByRole('radio', { name: 'Light' }).check();
  await dialog.getByRole('button', { name: 'Done' }).click();
  await expect(dialog).toBeHidden();

  await page.reload();
  // The sidebar-on-launch switch acts at the next start.
  await expect(page.getByRole('textbox', { name: 'Filter tools' })).toBeHidden();
  await page.getByRole('button', { name: 'Toggle sidebar' }).click();
  // The sidebar slides open; its footer's Settings button is reachable once it is fully open.
  await expect(page.getByRole('complementary', { name: 'Sidebar' })).toHaveJSProperty('offsetWidth', 224);
  dialog = await openSettings(page);
  await expect(dialog.getByRole('switch', { name: 'Show the sidebar at launch' })).not.toBeChecked();
  await expect(dialog.getByRole('switch', { name: 'Suggest a tool when I paste' })).not.toBeChecked();
  await expect(dialog.getByRole('radio', { name: 'Light' })).toBeChecked();
  expect(
    await page.evaluate(() => [
      localStorage.getItem('brambix-sidebar-on-launch'),
      localStorage.getItem('brambix-paste-suggestions'),
      localStorage.getItem('brambix-theme-preference'),
    ]),
  ).toEqual(['false', 'false', 'light']);
});

test('the theme follows the choice in Settings, and System follows the computer', async ({ page }) => {
  await page.emulateMedia({ colorScheme: 'dark' });
  await start(page, { 'brambix-theme-preference': 'blue' });
  const root = page.locator('html');
  await expect(root).toHaveClass(/\bdark\b/);
  const dialog = await openSettings(page);
  await expect(dialog.getByRole('radiogroup', { name: 'Theme' }).getByRole('radio', { name: 'System' })).toBeChecked();
  await dialog.getByRole('radio', { name: 'Light' }).check();
  await expect(root).not.toHaveClass(/\bdark\b/);
  await dialog.getByRole('radio', { name: 'Dark' }).check();
  await expect(root).toHaveClass(/\bdark\b/);
  await dialog.getByRole('radio', { name: 'System' }).check();
  await page.emulateMedia({ colorScheme: 'light' });
  await expect(root).not.toHaveClass(/\bdark\b/);
  expect(await page.evaluate(() => localStorage.getItem('brambix-theme-preference'))).toBe('system');
});

test('the dialog traps focus, closes on Escape, Done and the backdrop, and gives focus back', async ({ page }) => {
  await start(page);
  const gear = page.getByRole('button', { name: 'Settings', exact: true });
  await gear.focus();
  await page.keyboard.press('Enter');
  const dialog = page.getByRole('dialog', { name: 'Settings' });
  await expect(dialog.getByRole('button', { name: 'Close settings' })).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  await expect(dialog.getByRole('button', { name: 'Done' })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(dialog.getByRole('button', { name: 'Close settings' })).toBeFocused();
  // No Updates section without a host; the sections keep their order.
  await expect(dialog.getByRole('navigation', { name: 'Settings sections' }).getByRole('button')).toHaveText([
    'General',
    'Shortcuts',
    'About',
  ]);
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  await expect(gear).toBeFocused();

  await gear.click();
  await dialog.getByRole('heading', { name: 'Appearance' }).click();
  await expect(dialog).toBeVisible();
  await page.mouse.click(5, 5);
  await expect(dialog).toBeHidden();
});

test('recording a shortcut: refusals, cancelling, and a new binding that works and persists', async ({ page }) => {
  await start(page);
  let dialog = await openSettings(page);
  await dialog.getByRole('button', { name: 'Shortcuts' }).click();
  await expect(dialog.getByRole('button', { name: 'Shortcuts' })).toHaveAttribute('aria-current', 'page');

  await dialog.getByRole('button', { name: 'Record Go Home' }).click();
  const recordingButton = dialog.getByRole('button', { name: 'Press keys for Go Home, or click to cancel' });
  await expect(recordingButton).toHaveText('Press keys…');
  await expect(recordingButton).toHaveAttribute('aria-pressed', 'true');
  await expect(dialog.getByRole('status')).toHaveText('Recording for Go Home. Press Esc to cancel.');

  await page.keyboard.press('Control+k');
  await expect(dialog.getByRole('alert')).toHaveText('That shortcut is already assigned to Open Command Palette.');
  await page.keyboard.press('Control+r');
  await expect(dialog.getByRole('alert')).toHaveText('That shortcut is reserved by the app or operating system.');
  await page.keyboard.press('Shift');
  await expect(recordingButton).toHaveText('Press keys…');

  // Escape ends the recording, not the dialog.
  await page.keyboard.press('Escape');
  await expect(dialog).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Record Go Home' })).toHaveText('Unassigned');
  await expect(dialog.getByRole('alert')).toHaveCount(0);

  // Move the palette to Ctrl+J; its own old combination would also have been accepted.
  await dialog.getByRole('button', { name: 'Record Open Command Palette' }).click();
  await page.keyboard.press('Control+j');
  await expect(dialog.getByRole('button', { name: 'Record Open Command Palette' })).toHaveText('Ctrl+J');
  await dialog.getByRole('button', { name: 'Clear Open Settings' }).click();
  await expect(dialog.getByRole('button', { name: 'Record Open Settings' })).toHaveText('Unassigned');
  await expect(dialog.getByRole('button', { name: 'Clear Open Settings' })).toBeDisabled();
  await expect(dialog.getByRole('button', { name: 'Reset Go Home' })).toHaveCount(0);
  await dialog.getByRole('button', { name: 'Done' }).click();

  await page.reload();
  await expect(page.getByRole('button', { name: 'Open command palette, Ctrl+J' })).toBeVisible();
  await page.keyboard.press('Control+j');
  await expect(page.getByRole('dialog').first()).toBeVisible();
  await page.keyboard.press('Escape');

  dialog = await openSettings(page);
  await dialog.getByRole('button', { name: 'Shortcuts' }).click();
  await dialog.getByRole('button', { name: 'Reset All' }).click();
  await expect(page.getByText('Keyboard shortcuts reset to defaults.')).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Record Open Command Palette' })).toHaveText('Ctrl+K');
  await expect(dialog.getByRole('button', { name: 'Record Open Settings' })).toHaveText('Ctrl+,');
  // The system-wide shortcut needs the desktop host.
  await expect(dialog.getByText('Anywhere on your computer')).toHaveCount(0);
});
