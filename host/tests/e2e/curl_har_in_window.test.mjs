// cURL to Code and the HAR Viewer inside the desktop window: a pasted command is
// written by the core in two languages, and a HAR file chosen in the HAR Viewer is
// listed, shown in detail and saved sanitized through the host's save dialog.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, savedToast, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/har-viewer', 'brambixapp://tool/curl-to-code'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panelOf = (id) => `document.getElementById('panel-${id}')`;
const curlPanel = panelOf('curl-to-code');
const harPanel = panelOf('har-viewer');
const clickIn = (panel, selector, text) =>
  host.eval(`
    const found = [...${panel}.querySelectorAll(${JSON.stringify(selector)})].find((b) => b.textContent.trim() === ${JSON.stringify(text)});
    if (!found) return false;
    found.click();
    return true;`);
const statusOf = (panel) => host.eval(`return ${panel}.querySelector('[role="status"]')?.textContent ?? ''`);

const COMMAND = `curl -X POST 'https://api.example.com/v1/items?page=2' \\
  -H 'Authorization: Bearer abc' \\
  --json '{"name": "Widget", "ok": true}' -m 2.5`;

const HAR = {
  log: {
    version: '1.2',
    entries: [
      {
        startedDateTime: '2024-05-01T10:00:00.000Z',
        time: 120.4,
        request: {
          method: 'POST',
          url: 'https://api.example.com/v1/items?access_token=tok123&page=2',
          headers: [
            { name: 'Authorization', value: 'Bearer secret-token' },
            { name: 'Accept', value: 'application/json' },
          ],
          queryString: [
            { name: 'access_token', value: 'tok123' },
            { name: 'page', value: '2' },
          ],
        },
        response: { status: 201, statusText: 'Created', headers: [], content: { size: 8, mimeType: 'application/json', text: '{"id":7}' } },
      },
      {
        startedDateTime: '2024-05-01T10:00:01.000Z',
        time: 15,
        request: { method: 'GET', url: 'https://cdn.example.com/logo.png', headers: [] },
        response: { status: 404, statusText: 'Not Found', headers: [], content: { size: 0, mimeType: 'image/png' } },
      },
    ],
  },
};

test('a pasted curl command is written as JavaScript and Python', async () => {
  await waitFor('cURL to Code', () => host.eval(`return ${curlPanel}?.querySelector('textarea') != null`), 30_000);
  await dismissWhatsNew(host);
  await setTextAreaValue(host, `${curlPanel}.querySelector('textarea:not([readonly])')`, COMMAND);
  await waitFor('the request summary', async () => (await statusOf(curlPanel)).includes('POST api.example.com/v1/items'), 15_000);
  const codeIn = (language) =>
    waitFor(`the ${language} code`, async () => {
      assert.ok(await clickIn(curlPanel, '[role="tab"]', language), `no ${language} tab`);
      return host.eval(`return ${curlPanel}.querySelector('textarea[readonly]')?.value || null`);
    });
  await clickIn(curlPanel, '[role="tab"]', 'JavaScript');
  const javascript = await codeIn('JavaScript');
  assert.match(javascript, /const response = await fetch\("https:\/\/api\.example\.com\/v1\/items\?page=2", \{/);
  assert.match(javascript, /signal: AbortSignal\.timeout\(2500\),/);
  await clickIn(curlPanel, '[role="tab"]', 'Python');
  const python = await waitFor('the Python code', async () => {
    const text = await host.eval(`return ${curlPanel}.querySelector('textarea[readonly]')?.value ?? ''`);
    return text.includes('import requests') ? text : null;
  });
  assert.match(python, /"ok": True,/);
  assert.match(python, /timeout=2\.5/);
  await host.screenshot(join(host.shots, 'curl-to-code-python.png'));
});

test('a HAR file chosen in the HAR Viewer is listed, shown and saved sanitized', async () => {
  await host.eval(`document.getElementById('tab-har-viewer').click(); return true;`);
  await waitFor('the HAR Viewer', () => host.eval(`return ${harPanel}?.querySelector('input[type=file]') != null`));
  // What choosing the file in the dialog hands to the page.
  await host.eval(`
    const files = new DataTransfer();
    files.items.add(new File([${JSON.stringify(JSON.stringify(HAR))}], 'Trace.har', { type: 'application/json' }));
    const input = ${harPanel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await waitFor('the request list', async () => (await statusOf(harPanel)).includes('Showing 2 of 2 requests'), 15_000);
  const rows = await host.eval(`return [...${harPanel}.querySelectorAll('tr.har-row')].map((row) => row.textContent)`);
  assert.equal(rows.length, 2);
  assert.match(rows[0], /^POST201api\.example\.com\/v1\/items\?access_token=tok123&page=2/);
  assert.match(rows[1], /^GET404cdn\.example\.com\/logo\.png/);

  await host.eval(`${harPanel}.querySelector('tr.har-row').click(); return true;`);
  await waitFor('the request headers', () => host.eval(`return ${harPanel}.textContent.includes('Bearer secret-token') || null`));
  await host.screenshot(join(host.shots, 'har-viewer-details.png'));

  assert.ok(await clickIn(harPanel, 'button', 'Save sanitized HAR'));
  const target = join(host.home, 'trace-clean.har');
  await saveThroughDialog(host, target, 'har-viewer-save-dialog.png');
  const toast = await savedToast(host);
  assert.match(toast, /Saved Trace\.sanitized\.har\. Replaced 2 sensitive values\./);
  const saved = JSON.parse(readFileSync(target, 'utf8'));
  const first = saved.log.entries[0].request;
  assert.equal(first.url, 'https://api.example.com/v1/items?access_token=%5BREDACTED%5D&page=2');
  assert.deepEqual(first.headers[0], { name: 'Authorization', value: '[REDACTED]' });
  assert.deepEqual(first.queryString[0], { name: 'access_token', value: '[REDACTED]' });
  assert.equal(saved.log.entries[1].request.url, 'https://cdn.example.com/logo.png');
  await host.screenshot(join(host.shots, 'har-viewer-saved.png'));
});
