// The Video Metadata Cleaner in the browser: a phone MOV's location and dates are
// listed and overwritten in place; the clean copy keeps its size and media data.
import { readFileSync } from 'node:fs';
import { expect, openTool, test } from './fixtures';
import { phoneMov } from './sampleFiles';

test('a phone MOV loses its location and dates, and keeps its size and media', async ({ page }) => {
  const panel = await openTool(page, 'video-metadata');
  await expect(panel.getByText('Drop a video here or click to open')).toBeVisible();
  const original = phoneMov();
  await panel.locator('input[type=file]').setInputFiles({ name: 'IMG_0001.MOV', mimeType: 'video/quicktime', buffer: original });

  const location = panel.getByRole('region', { name: 'Location' });
  await expect(location.getByText('48.8584, 2.2945')).toBeVisible();
  await expect(panel.getByText('2023-12-31T00:00:00Z')).toBeVisible();
  await expect(page.getByText(/^MOV · \d+ B · 2 items to remove · Location found$/)).toBeVisible();

  // Keeping the dates is an option: the inspection runs again.
  await panel.getByRole('switch', { name: 'Clear dates' }).click();
  await expect(page.getByText(/^MOV · \d+ B · 1 item to remove · Location found$/)).toBeVisible();
  await panel.getByRole('switch', { name: 'Clear dates' }).click();
  await expect(page.getByText(/2 items to remove/)).toBeVisible();

  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save clean copy' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('IMG_0001-clean.MOV');
  await expect(
    panel.getByText('Removed 2 items. The clean copy has no metadata left to remove. The audio and video data did not change.'),
  ).toBeVisible();
  const clean = readFileSync(await file.path());
  expect(clean.length).toBe(original.length);
  expect(clean.includes(Buffer.from('48.8584'))).toBe(false);
  expect(clean.includes(Buffer.from('free'))).toBe(true);
  expect(clean.subarray(clean.length - 15).toString()).toBe('audio and video');
});

test('a file that is not a video says so', async ({ page }) => {
  const panel = await openTool(page, 'video-metadata');
  await panel.locator('input[type=file]').setInputFiles({ name: 'notes.mp4', mimeType: 'video/mp4', buffer: Buffer.from('plain text, not a video') });
  await expect(panel.getByText('This file is not an MP4, MOV, M4V, 3GP, MKV, or WebM video.')).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Save clean copy' })).toBeDisabled();
});
