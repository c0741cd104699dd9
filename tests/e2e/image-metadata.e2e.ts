// The Image Metadata Cleaner in the browser: what two images hold, and their clean
// copies saved together as a ZIP file or one re-encoded file.
import { readFileSync } from 'node:fs';
import { expect, openTool, test } from './fixtures';
import { generatedPng } from './sampleFiles';

function segment(marker: number, data: Buffer): Buffer {
  const head = Buffer.from([0xff, marker, 0, 0]);
  head.writeUInt16BE(data.length + 2, 2);
  return Buffer.concat([head, data]);
}

/** A phone-style JPEG: EXIF with orientation 6, camera make and a GPS position, around a stand-in scan. */
function phoneJpeg(): Buffer {
  const entry = (tag: number, type: number, count: number, value: Buffer) => {
    const out = Buffer.alloc(12);
    out.writeUInt16BE(tag, 0);
    out.writeUInt16BE(type, 2);
    out.writeUInt32BE(count, 4);
    value.copy(out, 8);
    return out;
  };
  const long = (value: number) => {
    const out = Buffer.alloc(4);
    out.writeUInt32BE(value);
    return out;
  };
  const short = (value: number) => Buffer.from([value >> 8, value & 0xff, 0, 0]);
  // IFD0 at 8: orientation, make (inline "Pix\0"), GPS pointer; GPS IFD at 50.
  const ifd0 = Buffer.concat([Buffer.from([0, 3]), entry(274, 3, 1, short(6)), entry(271, 2, 4, Buffer.from('Pix\0')), entry(34853, 4, 1, long(50)), long(0)]);
  const gpsData = 50 + 2 + 2 * 12 + 4;
  const rational = (values: number[]) => Buffer.concat(values.flatMap((value) => [long(value), long(1)]));
  const gps = Buffer.concat([
    Buffer.from([0, 2]),
    entry(2, 5, 3, long(gpsData)),
    entry(4, 5, 3, long(gpsData + 24)),
    long(0),
    rational([48, 51, 0]),
    rational([2, 17, 0]),
  ]);
  const tiff = Buffer.concat([Buffer.from('MM\0*\0\0\0\x08', 'latin1'), ifd0, gps]);
  return Buffer.concat([
    Buffer.from([0xff, 0xd8]),
    segment(0xe0, Buffer.from('JFIF\0\x01\x02\0\0\x01\0\x01\0\0', 'latin1')),
    segment(0xe1, Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff])),
    segment(0xdb, Buffer.alloc(65, 1)),
    segment(0xda, Buffer.from([1, 1, 0, 0, 0x3f, 0])),
    Buffer.from([0x12, 0x34, 0xff, 0xd9]),
  ]);
}

test('a generated PNG and a phone photo are cleaned into one ZIP file', async ({ page }) => {
  const panel = await openTool(page, 'image-metadata');
  await panel.getByRole('switch', { name: 'Preserve original quality' }).click();
  await panel.locator('input[type=file]').setInputFiles([
    { name: 'fox.png', mimeType: 'image/png', buffer: generatedPng() },
    { name: 'IMG_1.JPG', mimeType: 'image/jpeg', buffer: phoneJpeg() },
    { name: 'anim.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') },
  ]);
  await expect(panel.getByText('Only JPEG, PNG and WebP images are supported. Skipped: anim.gif.')).toBeVisible();
  const list = panel.getByRole('list', { name: 'Opened images' });
  await expect(list.getByText('fox.png')).toBeVisible();

  // The first image is selected: its generator prompt is an AI finding.
  const ai = panel.getByRole('region', { name: 'AI generation' });
  await expect(ai.getByText('Stable Diffusion parameters')).toBeVisible();
  await expect(ai.getByText('Removed')).toBeVisible();
  await ai.getByRole('button', { name: 'Show full value of Stable Diffusion parameters' }).click();
  await expect(ai.getByRole('textbox', { name: 'Full value of Stable Diffusion parameters' })).toHaveValue(
    'a red fox, Steps: 20, Sampler: Euler a',
  );

  await list.getByText('IMG_1.JPG').click();
  await expect(panel.getByRole('region', { name: 'Location' }).getByText('48.850000, 2.283333')).toBeVisible();
  await expect(panel.getByText('6 (rotated or mirrored)')).toBeVisible();
  await expect(panel.getByText('1 image · 1 with AI metadata · 1 with location')).toHaveCount(0);
  await expect(page.getByText('2 images · 1 with AI metadata · 1 with location')).toBeVisible();

  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Clean 2 images' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('clean-images.zip');
  await expect(page.getByText('Saved 2 clean images as a ZIP file.')).toBeVisible();
  const zip = readFileSync(await file.path());
  expect(zip.includes(Buffer.from('fox-clean.png'))).toBe(true);
  expect(zip.includes(Buffer.from('IMG_1-clean.jpg'))).toBe(true);
  expect(zip.includes(Buffer.from('parameters'))).toBe(false);
  expect(zip.includes(Buffer.from('Pix\0'))).toBe(false);
  await expect(list.getByText(/^JPEG · .* · No metadata left$/)).toBeVisible();
});

test('with Preserve original quality off, an image is re-encoded upright as a new file', async ({ page }) => {
  const panel = await openTool(page, 'image-metadata');
  await panel.locator('input[type=file]').setInputFiles({ name: 'fox.png', mimeType: 'image/png', buffer: generatedPng() });
  await expect(panel.getByText('Re-encoding writes a new JPG file without any of these items.')).toBeVisible();
  await expect(panel.getByRole('slider')).toHaveValue('85');
  await panel.getByRole('radio', { name: /^PNG/ }).check();
  await expect(panel.getByRole('slider')).toHaveCount(0);
  await panel.getByRole('radio', { name: /^JPG/ }).check();

  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Clean 1 image' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('fox-clean.jpg');
  const jpeg = readFileSync(await file.path());
  expect([...jpeg.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
  await expect(panel.getByText(/^Output: JPG · .* · No metadata left$/)).toBeVisible();
});
