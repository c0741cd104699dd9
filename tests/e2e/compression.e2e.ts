import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { expect, openTool, test } from './fixtures';

// The Compression tool in the built interface, over the engine's own streams.

const HELLO_GZIP = 'H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==';

/** A GZIP member whose header stores `name` (FNAME), as `gzip` writes it. */
function gzipNamed(data: string, name: string): Buffer {
  const plain = gzipSync(data);
  const header = Buffer.from(plain.subarray(0, 10));
  header[3] |= 0x08;
  return Buffer.concat([header, Buffer.from(`${name}\0`, 'latin1'), plain.subarray(10)]);
}

test('Base64 GZIP is decompressed, described and saved', async ({ page }) => {
  const panel = await openTool(page, 'compression');
  await expect(panel.getByText('Decompressed text appears here')).toBeVisible();
  const save = panel.getByRole('button', { name: 'Save file' });
  await expect(save).toBeDisabled();

  await panel.getByRole('textbox', { name: 'Compressed' }).fill(HELLO_GZIP);
  await expect(panel.getByRole('textbox', { name: 'Text' })).toHaveValue('hello');
  await expect(panel.getByText('Detected GZIP from Base64 input.')).toBeVisible();
  await expect(panel.getByText('25 B compressed · 5 B original · 500% of original')).toBeVisible();

  const download = page.waitForEvent('download');
  await save.click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('decompressed.txt');
  expect(readFileSync(await file.path()).toString()).toBe('hello');
  await expect(page.getByText('Saved decompressed.txt.')).toBeVisible();
});

test('an opened .gz file is saved under its stored name', async ({ page }) => {
  const panel = await openTool(page, 'compression');
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  await (await chooser).setFiles({
    name: 'data.json.gz',
    mimeType: 'application/gzip',
    buffer: gzipNamed('{"a":1}', 'report.csv'),
  });
  await expect(panel.getByText('The file is read on this device. It is not uploaded.')).toBeVisible();
  await expect(panel.getByText('Detected GZIP in data.json.gz. Original name: report.csv.')).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'Text' })).toHaveValue('{"a":1}');
  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save file' }).click();
  expect((await download).suggestedFilename()).toBe('report.csv');
});

test('a stream that inflates past 50 MB stops with the message', async ({ page }) => {
  const panel = await openTool(page, 'compression');
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  await (await chooser).setFiles({ name: 'bomb.gz', mimeType: 'application/gzip', buffer: gzipSync(Buffer.alloc(200 << 20)) });
  await expect(panel.getByRole('alert')).toHaveText(
    'The decompressed data is larger than 50.0 MB. The tool stopped there to protect memory.',
  );
  await expect(panel.getByText('Invalid input')).toBeVisible();
});

test('text is compressed to hex and swapped back', async ({ page }) => {
  const panel = await openTool(page, 'compression');
  await panel.getByRole('tab', { name: 'Compress', exact: true }).click();
  await panel.getByRole('tab', { name: 'zlib' }).click();
  await panel.getByRole('tab', { name: 'Hex', exact: true }).click();
  await panel.getByRole('textbox', { name: 'Text' }).fill('hello hello hello');
  await expect(panel.getByRole('textbox', { name: 'Hex' })).toHaveValue(/^78/);
  await expect(panel.getByText(/^17 B original · \d+ B compressed · \d+% of original$/)).toBeVisible();
  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(panel.getByText('Detected zlib from hex input.')).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'Text' })).toHaveValue('hello hello hello');
});
