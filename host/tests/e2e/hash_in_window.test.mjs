// The Hash Generator inside the desktop window: its digests run in Web Workers
// of the product's own engine (WebKit), loaded from the embedded assets.
import { createHash, createHmac } from 'node:crypto';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/hash-generator'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const row = (id) => host.eval(`return document.getElementById(${JSON.stringify(id)})?.value ?? null`);

test('the start-up link opens the Hash Generator, whose workers hash text and HMACs in the window', async () => {
  const input = `document.getElementById('hash-generator-text')`;
  await waitFor('the Hash Generator from the start-up link', () => host.eval(`return ${input} !== null`), 20_000);
  await dismissWhatsNew(host);

  const text = 'Grüße, 世界';
  await setTextAreaValue(host, input, text);
  // Rows fill in as each digest finishes, in no fixed order, so each one is awaited.
  for (const [id, algorithm] of [['sha256', 'sha256'], ['md5', 'md5'], ['sha3-512', 'sha3-512']]) {
    const expected = createHash(algorithm).update(text).digest('hex');
    await waitFor(`the ${id} row`, async () => (await row(`hash-generator-${id}`)) === expected, 15_000);
  }
  const status = () => host.eval(`return document.querySelector('#panel-hash-generator .workspace-status-tool')?.textContent ?? ''`);
  await waitFor('the hashed-bytes status', async () => (await status()) === '15 B hashed', 5_000);

  // HMAC with a key typed into the secret key field.
  await host.eval(`[...document.querySelectorAll('.option-switch')].find((s) => s.textContent.trim() === 'HMAC').querySelector('[role="switch"]').click(); return true;`);
  const key = `document.getElementById('hash-generator-key')`;
  await waitFor('the secret key field', () => host.eval(`return ${key} !== null`), 5_000);
  await host.eval(`
    const field = ${key};
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, 'Jefe');
    field.dispatchEvent(new Event('input', { bubbles: true }));
    return true;`);
  const hmac = createHmac('sha512', 'Jefe').update(text).digest('hex');
  await waitFor('the HMAC-SHA512 row', async () => (await row('hash-generator-hmac-sha512')) === hmac, 15_000);
});
