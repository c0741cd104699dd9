import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';
import { BASE64_DECODE_CASES, latin1 } from '../../ui/lib/base64/decodeCases';

// The Base64 tool in the built interface. Chromium has the engine's own Base64, which
// the tool uses; with it removed before the page starts, the core's WebAssembly codec
// takes over, and both must show the same.

// A 2×1 PNG (red, blue).
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==',
  'base64',
);

async function openBase64(page: Page, withoutEngineBase64 = false) {
  if (withoutEngineBase64) {
    await page.addInitScript(() => {
      delete (Uint8Array.prototype as { toBase64?: unknown }).toBase64;
      delete (Uint8Array as { fromBase64?: unknown }).fromBase64;
    });
  }
  return openTool(page, 'base64');
}

test('text is encoded and decoded back, with the status and the swap', async ({ page }) => {
  const panel = await openBase64(page);
  const status = panel.getByRole('status');
  await expect(status).toContainText('Ready');
  await panel.getByRole('textbox', { name: 'Text' }).fill('Grüße, 世界! ??>');
  await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('R3LDvMOfZSwg5LiW55WMISA/Pz4=');
  await expect(status).toContainText('20 B in · 28 B out');
  await panel.getByRole('switch', { name: 'URL-safe' }).click();
  await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('R3LDvMOfZSwg5LiW55WMISA_Pz4');

  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(panel.getByRole('tab', { name: 'Decode' })).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByRole('textbox', { name: 'Decoded text' })).toHaveValue('Grüße, 世界! ??>');
  await expect(status).toContainText('27 B in · 20 B out');

  await panel.getByRole('textbox', { name: 'Base64' }).fill('SGVsbG8=\n===');
  await expect(panel.getByRole('alert')).toHaveText('Invalid Base64 format');
  await expect(status).toContainText('Invalid input');
  await expect(panel.getByText('Decoded text appears here')).toBeVisible();
});

for (const withoutEngineBase64 of [false, true]) {
  const engine = withoutEngineBase64 ? "The core's codec" : "The engine's Base64";
  test(`${engine} encodes, and decodes as the decoder tables say`, async ({ page }) => {
    const panel = await openBase64(page, withoutEngineBase64);
    expect(await page.evaluate(() => typeof (Uint8Array.prototype as { toBase64?: unknown }).toBase64)).toBe(
      withoutEngineBase64 ? 'undefined' : 'function',
    );
    await panel.getByRole('textbox', { name: 'Text' }).fill('Grüße, 世界! ??>');
    await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('R3LDvMOfZSwg5LiW55WMISA/Pz4=');
    await panel.getByRole('switch', { name: 'URL-safe' }).click();
    await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('R3LDvMOfZSwg5LiW55WMISA_Pz4');
    await panel.getByRole('tab', { name: 'Decode' }).click();
    const input = panel.getByRole('textbox', { name: 'Base64' });
    // A blank input is not decoded at all; an empty data URL payload is.
    const cases = [
      ...BASE64_DECODE_CASES.filter(({ input }) => input.trim() !== ''),
      { input: 'data:image/png;base64,', want: { error: 'Please enter Base64 to decode.' } },
    ];
    for (const { input: text, want } of cases) {
      await input.fill(text);
      if ('error' in want) {
        await expect(panel.getByRole('alert'), JSON.stringify(text)).toHaveText(want.error);
        continue;
      }
      await expect(panel.getByRole('alert')).toHaveCount(0);
      const bytes = Uint8Array.from(want.text, (c) => c.charCodeAt(0));
      let shown: string | null;
      try {
        shown = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      } catch {
        shown = null;
      }
      if (shown === '') {
        await expect(panel.getByText('Decoded text appears here'), JSON.stringify(text)).toBeVisible();
      } else if (shown !== null) {
        await expect(panel.getByRole('textbox', { name: 'Decoded text' }), JSON.stringify(text)).toHaveValue(shown);
      } else {
        const hex = Buffer.from(latin1(bytes), 'latin1').toString('hex');
        await expect(panel.getByRole('textbox', { name: 'Decoded hex' }), JSON.stringify(text)).toHaveValue(hex);
      }
    }
  });
}

test('decoded bytes are saved as a file through the browser', async ({ page }) => {
  const panel = await openBase64(page);
  await panel.getByRole('tab', { name: 'Decode' }).click();
  const save = panel.getByRole('button', { name: 'Save as file' });
  await expect(save).toBeDisabled();
  await panel.getByRole('textbox', { name: 'Base64' }).fill('data:text/plain;charset=utf-8;base64,SGk=');
  const download = page.waitForEvent('download');
  await save.click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('decoded.txt');
  expect(readFileSync(await file.path()).toString()).toBe('Hi');
  await expect(page.getByText('Saved decoded.txt.')).toBeVisible();

  await panel.getByRole('textbox', { name: 'Base64' }).fill(PNG.toString('base64'));
  await panel.getByRole('textbox', { name: 'File name' }).fill('dot.png');
  const second = page.waitForEvent('download');
  await save.click();
  const png = await second;
  expect(png.suggestedFilename()).toBe('dot.png');
  expect(readFileSync(await png.path()).equals(PNG)).toBe(true);
});

test('an opened image is encoded and previewed, and given as a data URL on request', async ({ page }) => {
  const panel = await openBase64(page);
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  // A name without an extension gets no type from the chooser: the first bytes say PNG.
  const folder = mkdtempSync(join(tmpdir(), 'brambix-base64-'));
  const path = join(folder, 'dots');
  writeFileSync(path, PNG);
  await (await chooser).setFiles(path);
  // The page reads the file only when it gets to it: the folder goes when the test ends.
  try {
    const output = panel.getByRole('textbox', { name: 'Base64 output' });
    await expect(output).toHaveValue(PNG.toString('base64'));
    await expect(panel.getByText('dots', { exact: true })).toBeVisible();
    await expect(panel.getByRole('status')).toContainText(`${PNG.length} B in · ${PNG.toString('base64').length} B out`);
    const preview = panel.getByRole('img', { name: 'Preview of the selected file' });
    await expect(preview).toBeVisible();
    expect(await preview.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(2);

    await panel.getByRole('switch', { name: 'Data URI' }).click();
    await expect(output).toHaveValue(`data:image/png;base64,${PNG.toString('base64')}`);
    await expect(panel.getByRole('switch', { name: 'URL-safe' })).toBeDisabled();

    // Swapped, the data URL decodes as one.
    await panel.getByRole('button', { name: 'Swap' }).click();
    await expect(panel.getByRole('textbox', { name: 'Decoded hex' })).toHaveValue(PNG.toString('hex'));
    await expect(panel.getByRole('status')).toContainText(`${PNG.length} B out (binary)`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
