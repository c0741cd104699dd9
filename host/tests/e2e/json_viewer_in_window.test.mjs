// The JSON Viewer inside the desktop window: the core module loads from the
// embedded assets and the tool reads, converts and reports errors in the product's
// own engine (WebKit), opened by the link the window was started with.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/json-viewer'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const typeInput = (text) => setTextAreaValue(host, `document.getElementById('json-viewer-input')`, text);
const outputLines = () => host.eval(`return [...document.querySelectorAll('.json-output-code')].map((line) => line.textContent)`);
const notices = () => host.eval(`return [...document.querySelectorAll('.notice-banner')].map((notice) => notice.textContent.trim())`);
const clickMode = (name) =>
  host.eval(`[...document.querySelectorAll('[aria-label="Output"] button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)}).click(); return true;`);

test('the start-up link opens the JSON Viewer, which converts a Python literal in every mode', async () => {
  await waitFor('the JSON Viewer from the start-up link', () => host.eval(`return document.getElementById('json-viewer-input') !== null`), 20_000);
  await dismissWhatsNew(host);
  await typeInput(`{'a': True, "b": None, 'c': (1, 2), "big": 12345678901234567890}`);
  const expected = ['{', '  "a": true,', '  "b": null,', '  "c": [', '    1,', '    2', '  ],', '  "big": 12345678901234567890', '}'];
  await waitFor('the formatted output', async () => (await outputLines()).length === expected.length, 15_000);
  assert.deepEqual(await outputLines(), expected);
  const shown = await notices();
  assert.ok(shown.includes('Repaired: converted from a Python literal.'), shown.join(' | '));
  assert.ok(shown.some((text) => text.startsWith('1 number is larger than 2^53.')), shown.join(' | '));

  await clickMode('YAML');
  await waitFor('the YAML output', async () => (await outputLines())[0] === 'a: true', 5_000);
  assert.deepEqual(await outputLines(), ['a: true', 'b: null', 'c:', '  - 1', '  - 2', 'big: 12345678901234567890']);
  await new Promise((resolve) => setTimeout(resolve, 300)); // let the window paint before the picture
  await host.screenshot(join(host.shots, 'json-viewer-yaml.png'));
});

test('a refused input shows the located error in the window', async () => {
  await clickMode('Format');
  await typeInput('{\n  "n": 012\n}');
  const alert = await waitFor('the error alert', () => host.eval(`return document.querySelector('[role="alert"]')?.textContent ?? null`), 5_000);
  assert.match(alert, /Invalid JSON\. Line 2, column 8: Leading zeros are ambiguous: some languages read them as octal\./);
  await host.screenshot(join(host.shots, 'json-viewer-error.png'));
});
