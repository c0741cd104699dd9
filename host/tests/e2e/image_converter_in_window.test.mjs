// The Image Converter inside the desktop window: WebKit loads the codec modules and their
// .wasm from the host's embedded assets, the shared worker encodes, and "Download Image"
// goes through the host's real save dialog.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/image-converter'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panel = `document.getElementById('panel-image-converter')`;
const button = (name) => `[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)})`;

test('a PNG converted to WebP by the embedded codecs is saved through the dialog', async () => {
  await waitFor(
    'the Image Converter from the start-up link',
    () => host.eval(`return ${panel} != null && ${button('Upload Image')} != null`),
    20_000,
  );
  await dismissWhatsNew(host);
  // A 64 × 48 gradient made by the page's canvas, handed to the hidden file input.
  await host.eval(`
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 48;
    const context = canvas.getContext('2d');
    const gradient = context.createLinearGradient(0, 0, 64, 48);
    gradient.addColorStop(0, '#1d4ed8');
    gradient.addColorStop(1, '#f59e0b');
    context.fillStyle = gradient;
    context.fillRect(0, 0, 64, 48);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    const files = new DataTransfer();
    files.items.add(new File([blob], 'gradient.png', { type: 'image/png' }));
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await host.eval(`
    const select = [...${panel}.querySelectorAll('select')].find((s) => s.labels?.[0]?.textContent === 'Output Format');
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, 'webp');
    select.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await waitFor(
    'the WebP result',
    () => host.eval(`return ${panel}.textContent.includes('WEBP') && ${panel}.textContent.includes('64 × 48') && !${button('Download Image')}.disabled`),
    30_000,
  );
  await host.screenshot(join(host.shots, 'image-converter-result.png'));

  await host.eval(`${button('Download Image')}.click(); return true;`);
  const target = join(host.home, 'gradient.webp');
  await saveThroughDialog(host, target, 'image-converter-save-dialog.png');
  await waitFor(
    'the saved notification',
    () => host.eval(`return [...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes('Compressed image downloaded.'))`),
    10_000,
  );
  const saved = readFileSync(target);
  assert.equal(saved.toString('latin1', 0, 4), 'RIFF');
  assert.equal(saved.toString('latin1', 8, 12), 'WEBP');
});
