import { readFileSync } from 'node:fs';
import { unzipSync } from 'fflate';
import type { Locator, Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

/** A PNG made by the page's canvas: the left half opaque red, the right half fully transparent. */
async function halfTransparentPng(page: Page, width = 40, height = 30): Promise<Buffer> {
  const bytes = await page.evaluate(
    async ([w, h]) => {
      const canvas = document.createElement('canvas');
      canvas.width = w;
      canvas.height = h;
      const context = canvas.getContext('2d')!;
      context.fillStyle = '#ff0000';
      context.fillRect(0, 0, w / 2, h);
      const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'));
      return Array.from(new Uint8Array(await blob.arrayBuffer()));
    },
    [width, height],
  );
  return Buffer.from(bytes);
}

/** Decodes image bytes in the page: size and the RGBA of one pixel. */
async function decode(page: Page, bytes: Buffer, x: number, y: number) {
  return page.evaluate(
    async ({ data, x, y }) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(data)]));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d')!;
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, pixel: Array.from(context.getImageData(x, y, 1, 1).data) };
    },
    { data: Array.from(bytes), x, y },
  );
}

async function choose(page: Page, button: Locator, files: { name: string; mimeType: string; buffer: Buffer }[]) {
  const chooser = page.waitForEvent('filechooser');
  await button.click();
  await (await chooser).setFiles(files);
}

async function download(page: Page, button: Locator): Promise<{ name: string; bytes: Buffer }> {
  const waiting = page.waitForEvent('download');
  await button.click();
  const file = await waiting;
  return { name: file.suggestedFilename(), bytes: readFileSync((await file.path())!) };
}

const MAGIC: [string, string, (bytes: Buffer) => boolean][] = [
  ['jpeg', 'logo.jpg', (b) => b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff],
  ['png', 'logo.png', (b) => b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))],
  ['webp', 'logo.webp', (b) => b.toString('latin1', 0, 4) === 'RIFF' && b.toString('latin1', 8, 12) === 'WEBP'],
  ['avif', 'logo.avif', (b) => b.toString('latin1', 4, 12) === 'ftypavif'],
];

test('one image: encoded by the worker to each format, JPEG white where it was transparent', async ({ page }) => {
  const panel = await openTool(page, 'image-converter');
  await expect(panel.getByText('Choose a JPG, PNG, or WebP image to compress locally.')).toBeVisible();
  const png = await halfTransparentPng(page);
  await choose(page, panel.getByRole('button', { name: 'Upload Image' }), [{ name: 'logo.png', mimeType: 'image/png', buffer: png }]);
  // Kept as PNG: the lossless note stands where the quality was.
  await expect(panel.getByText('PNG is lossless. OxiPNG finds the smallest PNG encoding for the same pixels.')).toBeVisible();
  const save = panel.getByRole('button', { name: 'Download Image' });

  for (const [format, name, isFormat] of MAGIC) {
    await panel.getByRole('combobox', { name: 'Output Format' }).selectOption(format);
    // Saved only once the preview holds this format's result, not the one before it.
    await expect(panel.getByRole('figure', { name: 'Compressed Preview' })).toContainText(`${format.toUpperCase()} •`, { timeout: 30_000 });
    await expect(panel.getByText('40 × 30')).toBeVisible();
    await expect(save).toBeEnabled();
    const file = await download(page, save);
    expect(file.name).toBe(name);
    expect(isFormat(file.bytes), format).toBe(true);
    if (format === 'jpeg') {
      const left = await decode(page, file.bytes, 5, 15);
      const right = await decode(page, file.bytes, 35, 15);
      expect(left.width).toBe(40);
      expect(left.pixel[0]).toBeGreaterThan(200);
      expect(left.pixel[1]).toBeLessThan(60);
      expect(right.pixel.slice(0, 3).every((channel) => channel > 240)).toBe(true);
    }
  }
  await expect(page.getByText('Compressed image downloaded.').first()).toBeVisible();

  // Resized to half: the encoder gets the smaller size.
  await panel.getByRole('switch', { name: 'Resize' }).click();
  await panel.getByRole('combobox', { name: 'Resize preset' }).selectOption('50');
  await expect(panel.getByText('20 × 15')).toBeVisible({ timeout: 30_000 });

  await choose(page, panel.getByRole('button', { name: 'Upload Image' }), [{ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('x') }]);
  await expect(page.getByText('Please choose a JPG, PNG, or WebP image.')).toBeVisible();
});

test('a batch is saved as one ZIP with repeated names made unique', async ({ page }) => {
  const panel = await openTool(page, 'image-converter');
  await panel.getByRole('tab', { name: 'Bulk Compress' }).click();
  const png = await halfTransparentPng(page);
  await panel.getByRole('combobox', { name: 'Bulk Output' }).selectOption('webp');
  await choose(page, panel.getByRole('button', { name: 'Upload Images' }), [
    { name: 'photo.png', mimeType: 'image/png', buffer: png },
    { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('x') },
    { name: 'photo.png', mimeType: 'image/png', buffer: await halfTransparentPng(page, 60, 20) },
  ]);
  await expect(page.getByText('Unsupported files were skipped. Use JPG, PNG, or WebP images.')).toBeVisible();
  const results = panel.getByRole('region', { name: 'Compression Results' });
  await expect(results.getByText('Ready')).toHaveCount(2, { timeout: 30_000 });
  await expect(panel.getByText('2 processed')).toBeVisible();
  const zip = await download(page, panel.getByRole('button', { name: 'Download ZIP' }));
  expect(zip.name).toBe('compressed-images.zip');
  const entries = unzipSync(new Uint8Array(zip.bytes));
  expect(Object.keys(entries)).toEqual(['photo.webp', 'photo-2.webp']);
  const second = await decode(page, Buffer.from(entries['photo-2.webp']), 0, 0);
  expect([second.width, second.height]).toEqual([60, 20]);
  await expect(page.getByText('ZIP download is ready.')).toBeVisible();
});

test('an edit with a rotation saves the turned image', async ({ page }) => {
  const panel = await openTool(page, 'image-converter');
  await panel.getByRole('tab', { name: 'Edit Image' }).click();
  await choose(page, panel.getByRole('button', { name: 'Open image' }), [{ name: 'broken.png', mimeType: 'image/png', buffer: Buffer.from('not a picture') }]);
  await expect(panel.getByRole('alert')).toHaveText('Could not read this image. Choose a PNG, JPG or WebP file.');
  await choose(page, panel.getByRole('button', { name: 'Open image' }), [
    { name: 'card.png', mimeType: 'image/png', buffer: await halfTransparentPng(page, 400, 300) },
  ]);
  await expect(panel.getByText('Output · 400 × 300')).toBeVisible();
  await panel.getByRole('button', { name: 'Rotate right' }).click();
  await expect(panel.getByText('Output · 300 × 400')).toBeVisible();

  await panel.getByRole('spinbutton', { name: 'Crop width' }).fill('10.5');
  await expect(panel.getByText('Use whole pixels for crop and output dimensions.')).toBeVisible();
  await panel.getByRole('spinbutton', { name: 'Crop width' }).fill('200');
  // The lock keeps the output at the crop's scale: half the width.
  await expect(panel.getByText('Output · 300 × 200')).toBeVisible();

  const save = panel.getByRole('button', { name: 'Save edited image' });
  await expect(save).toBeEnabled();
  const file = await download(page, save);
  expect(file.name).toBe('card-edited.png');
  const turned = await decode(page, file.bytes, 150, 5);
  expect([turned.width, turned.height]).toEqual([300, 200]);
  // Turned right, the red left half of the source lies along the top.
  expect(turned.pixel[0]).toBeGreaterThan(200);
  expect(turned.pixel[3]).toBe(255);
});
