import { crc32 } from 'node:zlib';
import { expect, openTool, test } from './fixtures';

// The Checksum tool in the built interface: an opened file overrides the text.

test('an opened file is checksummed in place of the text until it is cleared', async ({ page }) => {
  const panel = await openTool(page, 'checksum');
  const result = panel.getByRole('region', { name: 'Result' });
  await panel.getByRole('textbox', { name: 'Input' }).fill('123456789');
  await expect(result).toContainText('CBF43926');

  const bytes = Buffer.alloc(3 * 1024 * 1024 + 5);
  for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 7919) & 0xff;
  const expected = (crc32(bytes) >>> 0).toString(16).toUpperCase().padStart(8, '0');
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  await (await chooser).setFiles({ name: 'data.bin', mimeType: 'application/octet-stream', buffer: bytes });
  await expect(panel.getByText('data.bin · 3,145,733 bytes')).toBeVisible();
  await expect(result).toContainText(expected);

  await panel.getByRole('combobox', { name: 'CRC preset' }).selectOption('CRC-16/MODBUS');
  await expect(panel.getByText('CRC-16/MODBUS · 16 bits')).toBeVisible();
  await panel.getByRole('button', { name: 'Clear file' }).click();
  await expect(result).toContainText('4B37');
});
