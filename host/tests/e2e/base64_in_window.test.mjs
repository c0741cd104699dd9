// The Base64 tool inside the desktop window: it encodes and decodes in the product's
// own engine (WebKit), and "Save as file" goes through the host's real save dialog.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, savedToast, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/base64'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

// A 2×1 PNG.
const PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==',
  'base64',
);

const panel = `document.getElementById('panel-base64')`;
const clickButton = (role, name) =>
  host.eval(`
    const found = [...${panel}.querySelectorAll('[role="${role}"], button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)});
    found.click();
    return true;`);
// The editable text area of the pane on screen, typed into as React hears it.
const typeInput = (text) => setTextAreaValue(host, `${panel}.querySelector('textarea:not([readonly])')`, text);
const output = () => host.eval(`return ${panel}.querySelector('textarea[readonly]')?.value ?? null`);
const statusText = () => host.eval(`return ${panel}.querySelector('.workspace-status-tool')?.textContent ?? ''`);

test('the start-up link opens Base64, which encodes and decodes in the window', async () => {
  await waitFor('the Base64 tool from the start-up link', () => host.eval(`return ${panel}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);

  const engine = await host.eval(`return typeof Uint8Array.prototype.toBase64 + ' ' + typeof Uint8Array.fromBase64`);
  console.log(`WebKit's own Base64: ${engine}`);

  await typeInput('Grüße, 世界! ??>');
  await waitFor('the Base64 output', async () => (await output()) === 'R3LDvMOfZSwg5LiW55WMISA/Pz4=', 10_000);
  assert.equal(await statusText(), '20 B in · 28 B out');

  await clickButton('tab', 'Decode');
  await typeInput(' SGVs\u3000bG8-_w ');
  await waitFor('the decoded hex', async () => (await output()) === '48656c6c6f3eff', 5_000);
  assert.equal(await statusText(), '11 B in · 7 B out (binary)');
  await typeInput('SGVsbG8===');
  const alert = await waitFor('the error', () => host.eval(`return ${panel}.querySelector('[role="alert"]')?.textContent ?? null`), 5_000);
  assert.equal(alert, 'Invalid Base64 format');
});

test('Save as file writes the decoded bytes where the save dialog says', async () => {
  await typeInput(`data:image/png;base64,${PNG.toString('base64')}`);
  await waitFor('the decoded PNG', async () => (await output()) === PNG.toString('hex'), 5_000);
  await clickButton('button', 'Save as file');
  const target = join(host.home, 'from-base64.png');
  await saveThroughDialog(host, target, 'base64-save-dialog.png');
  const toast = await savedToast(host);
  assert.match(toast, /Saved decoded\.png\./);
  assert.ok(readFileSync(target).equals(PNG));
  await host.screenshot(join(host.shots, 'base64-saved.png'));
});
