// Color Palette, QR Generator and QR Reader in the browser: a typed colour's rows,
// a contrast check, a gradient, and a Wi-Fi code saved as PNG and read back.
import { readFileSync } from 'node:fs';
import { expect, openTool, test } from './fixtures';

test('a typed colour shows its notations and its palette', async ({ page }) => {
  const panel = await openTool(page, 'color-palette');
  const color = panel.getByRole('textbox', { name: 'Color', exact: true });
  await color.fill('rgb(255 0 0 / 50%)');
  await expect(panel.getByText('#FF000080')).toBeVisible();
  await expect(panel.getByText('rgba(255, 0, 0, 0.5)')).toBeVisible();
  await expect(panel.getByText('oklch(62.8% 0.258 29.2 / 0.5)')).toBeVisible();
  await color.fill('#00ffff');
  await expect(panel.getByText('aqua', { exact: true })).toBeVisible();
  await panel.getByRole('combobox', { name: 'Palette type' }).selectOption('complementary');
  await expect(panel.getByRole('button', { name: 'Use #ff0000' })).toBeVisible();
  await color.fill('fff');
  await expect(panel.getByText('Not a valid CSS color.')).toBeVisible();
});

test('the contrast checker truncates the ratio and its fix reaches the target', async ({ page }) => {
  const panel = await openTool(page, 'color-palette');
  await expect(panel.getByLabel('Contrast ratio')).toHaveText('4.47:1');
  await expect(panel.getByText('AA normal text (4.5:1) Fail')).toBeVisible();
  await panel.getByRole('button', { name: 'Use this foreground' }).click();
  await expect(panel.getByRole('textbox', { name: 'Foreground' })).toHaveValue('#747474');
  await expect(panel.getByText('This pair meets AA normal text.')).toBeVisible();
  await expect(panel.getByLabel('Contrast ratio')).toHaveText('4.67:1');
});

test('a gradient is built from a preset, a clicked stop and a keyed handle', async ({ page }) => {
  const panel = await openTool(page, 'color-palette');
  await panel.getByRole('tab', { name: 'Gradient' }).click();
  await expect(panel.getByLabel('Gradient CSS')).toHaveText('background: linear-gradient(90deg, #2563EB 0%, #9333EA 100%);');
  await panel.getByRole('button', { name: 'Apply Sunset gradient' }).click();
  await expect(panel.getByLabel('Gradient CSS')).toHaveText('background: linear-gradient(45deg, #F12711 0%, #F5AF19 100%);');
  const preview = panel.getByRole('img', { name: /^Gradient preview/ });
  const box = (await preview.boundingBox())!;
  await page.mouse.click(box.x + box.width / 2, box.y + 10);
  await expect(panel.getByRole('slider', { name: 'Stop 3 handle' })).toHaveAttribute('aria-valuenow', /^(49|50|51)$/);
  const handle = panel.getByRole('slider', { name: 'Stop 1 handle' });
  await handle.focus();
  await page.keyboard.press('Shift+ArrowRight');
  await expect(panel.getByLabel('Gradient CSS')).toContainText('#F12711 10%');
  await page.keyboard.press('Delete');
  await expect(panel.getByRole('slider')).toHaveCount(2);
  await expect(panel.getByRole('button', { name: 'Remove' }).first()).toBeDisabled();
});

test('a Wi-Fi code is saved as PNG and read back by the QR Reader', async ({ page }) => {
  const generator = await openTool(page, 'qr-generator');
  await generator.getByRole('tab', { name: 'Wi-Fi' }).click();
  await generator.getByRole('textbox', { name: 'Network name (SSID)' }).fill('Cafe;Bar');
  await generator.getByRole('textbox', { name: 'Password' }).fill('se:cret');
  await expect(generator.getByRole('textbox', { name: 'Payload' })).toHaveValue('WIFI:T:WPA;S:Cafe\\;Bar;P:se\\:cret;;');
  await expect(generator.getByRole('img', { name: 'QR code preview' })).toBeVisible();
  await expect(generator.getByText(/^Version \d+ · \d+ × \d+ modules · Level M · 35 bytes$/)).toBeVisible();

  const download = page.waitForEvent('download');
  await generator.getByRole('button', { name: 'Save PNG' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toMatch(/^qr-code-\d+\.png$/);
  const png = readFileSync(await file.path());
  expect(png.subarray(1, 4).toString()).toBe('PNG');

  const reader = await openTool(page, 'qr-reader', { navigate: false });
  await reader.locator('input[type=file]').setInputFiles({ name: 'wifi.png', mimeType: 'image/png', buffer: png });
  await expect(reader.getByText('QR code found · Wi-Fi network · 512 × 512 px')).toBeVisible();
  await expect(reader.getByText('Cafe;Bar', { exact: true })).toBeVisible();
  await expect(reader.getByText('WPA/WPA2')).toBeVisible();
  await expect(reader.getByText('se:cret', { exact: true })).toBeVisible();
  await expect(reader.getByRole('button', { name: 'Copy password' })).toBeVisible();
});

test('the QR Reader reports an image without a code and one it cannot read', async ({ page }) => {
  const reader = await openTool(page, 'qr-reader');
  const blank = Buffer.from(
    'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
    'base64',
  );
  await reader.locator('input[type=file]').setInputFiles({ name: 'dot.png', mimeType: 'image/png', buffer: blank });
  await expect(reader.getByText('No QR code found in this image. Crop the image close to the code and try again.')).toBeVisible();
  await expect(reader.getByText('No QR code · 1 × 1 px')).toBeVisible();
  await reader.locator('input[type=file]').setInputFiles({ name: 'broken.png', mimeType: 'image/png', buffer: Buffer.from('not an image') });
  await expect(reader.getByText('Could not read this image. Use a PNG, JPEG, GIF, WebP, or BMP file.')).toBeVisible();
  await expect(reader.getByText('Unreadable image')).toBeVisible();
});
