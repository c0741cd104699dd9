// The Regex Tester inside the desktop window: the engine's own error wording
// (WebKit words its messages differently from Chromium) and the regex worker's
// 2-second kill, in the product's engine.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/regex-generator'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const setPattern = (pattern) =>
  host.eval(`
    const field = document.querySelector('[aria-label="Pattern"]');
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, ${JSON.stringify(pattern)});
    field.dispatchEvent(new Event('input', { bubbles: true }));
    return true;`);
const alertText = () => host.eval(`return document.querySelector('#panel-regex-generator [role="alert"]')?.textContent ?? null`);
const status = () => host.eval(`return document.querySelector('#panel-regex-generator .workspace-status-tool')?.textContent ?? ''`);

test('an invalid pattern names the engine message once', async () => {
  await waitFor('the Regex Tester from the start-up link', () => host.eval(`return document.getElementById('regex-test-text') !== null`), 20_000);
  await dismissWhatsNew(host);
  await setTextAreaValue(host, `document.getElementById('regex-test-text')`, `${'a'.repeat(40)}b`);
  await setPattern('(a');
  const shown = await waitFor('the error notice', alertText, 5_000);
  assert.match(shown, /^Invalid pattern: \S/);
  assert.doesNotMatch(shown, /Invalid regular expression/);
  await host.screenshot(join(host.shots, 'regex-tester-error.png'));
});

test('a catastrophic pattern is stopped after 2 seconds in the window, and the next edit works', async () => {
  // WebKit's engine settles (a+)+$ on this text within a second; this one backtracks
  // without end in both engines.
  await setPattern('(.*a){25}$');
  const shown = await waitFor('the time-out notice', async () => (await alertText())?.includes('2 seconds') && alertText(), 15_000);
  assert.match(shown, /^The pattern ran for more than 2 seconds and was stopped\./);
  await setPattern('a+');
  await waitFor('the next result', async () => (await status()) === '1 match', 10_000);
});
