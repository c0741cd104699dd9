// A preview script in an endless loop holds the whole page in the desktop window (every
// frame runs on the page's thread), so the host restarts the page and the tabs come back.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/markdown', 'brambixapp://tool/html-preview'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panel = `document.getElementById('panel-html-preview')`;
/** A probe that counts a failed evaluation (the page being restarted) as "not yet". */
const probe = (script) => async () => {
  try {
    return await host.eval(script);
  } catch {
    return null;
  }
};

test('an endless loop in a preview script makes the host restart the page, and the tabs come back', async () => {
  await waitFor('the HTML Preview', probe(`return ${panel}?.querySelector('textarea') != null`), 30_000);
  await dismissWhatsNew(host);
  await host.eval(`${panel}.querySelector('[role="switch"]').click(); return true;`);
  await setTextAreaValue(host, `${panel}.querySelector('textarea')`, '<p id="p">scripted</p><script>document.getElementById("p").textContent = "ran";</script>');
  await waitFor(
    'the scripted preview',
    probe(`const guard = ${panel}.querySelector('iframe')?.contentWindow; return guard?.length ? 'ran' : null`),
  );
  await setTextAreaValue(host, `${panel}.querySelector('textarea')`, '<p>busy</p><script>setTimeout(() => { for (;;) {} }, 500);</script>');
  const restarted = await waitFor(
    'the restart message',
    probe(`return [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent).find((t) => t.includes('did not respond')) ?? null`),
    60_000,
  );
  assert.match(restarted, /A preview script did not respond for 5 seconds, so the window was reloaded to stop it/);
  assert.match(host.stderr(), /did not answer for 5 seconds/);
  const tabs = await host.eval(`return [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.id)`);
  assert.deepEqual(tabs, ['tab-markdown', 'tab-html-preview']);
  assert.equal(await host.eval(`return document.querySelector('[role="tab"][aria-selected="true"]').id`), 'tab-html-preview');
  await waitFor('the HTML Preview again', probe(`return ${panel}?.querySelector('textarea') != null`));
  await sleep(500);
  await host.screenshot(`${host.shots}/preview-restarted.png`);
});
