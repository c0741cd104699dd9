// The Email Reader inside the desktop window: pasted message source is read by the
// mail worker in WebKit, the inline image goes into the preview document, and an
// attachment is saved through the host's real save dialog under its RFC 2231 name.
// An Outlook .msg file named .eml opens as an Outlook message in WebKit too.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import ts from 'typescript';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, savedToast, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/email-reader'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const PNG = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==';
const PDF = '%PDF-1.4 window test';
const MESSAGE = [
  'From: Ann <ann@example.com>',
  'Subject: =?UTF-8?B?V2luZG93IOKCrA==?=',
  'Content-Type: multipart/mixed; boundary="outer"',
  '',
  '--outer',
  'Content-Type: multipart/related; boundary="rel"',
  '',
  '--rel',
  'Content-Type: text/html; charset=utf-8',
  '',
  '<p>Hello <img alt="logo" src="cid:logo@example"></p>',
  '--rel',
  'Content-Type: image/png',
  'Content-ID: <logo@example>',
  'Content-Transfer-Encoding: base64',
  '',
  PNG,
  '--rel--',
  '--outer',
  'Content-Type: application/pdf',
  "Content-Disposition: attachment; filename*=utf-8''r%C3%A9sum%C3%A9.pdf",
  'Content-Transfer-Encoding: base64',
  '',
  Buffer.from(PDF).toString('base64'),
  '--outer--',
  '',
].join('\r\n');

const panel = `document.getElementById('panel-email-reader')`;

test('pasted source is read in the worker, previewed and its attachment saved through the dialog', async () => {
  await waitFor('the Email Reader from the start-up link', () => host.eval(`return ${panel}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);
  await setTextAreaValue(host, `${panel}.querySelector('textarea')`, MESSAGE);
  await waitFor('the subject', () => host.eval(`return ${panel}.querySelector('h2')?.textContent === 'Window €'`), 20_000);
  const frame = await host.eval(
    `const f = ${panel}.querySelector('iframe'); return { sandbox: f.getAttribute('sandbox'), referrer: f.getAttribute('referrerpolicy'), inline: f.srcdoc.includes('src="data:image/png;base64,iVBORw0KGgo') }`,
  );
  assert.deepEqual(frame, { sandbox: '', referrer: 'no-referrer', inline: true });
  assert.match(await host.eval(`return ${panel}.textContent`), /Email message \(\.eml\) · 1 attachment/);
  // The frame paints its document a moment after it is set; the shot is for people to look at.
  await sleep(1000);
  await host.screenshot(join(host.shots, 'email-reader.png'));

  await host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === 'Save résumé.pdf').click(); return true;`);
  const target = join(host.home, 'saved.pdf');
  await saveThroughDialog(host, target, 'email-reader-save-dialog.png');
  assert.match(await savedToast(host), /Saved résumé\.pdf\./);
  assert.equal(readFileSync(target, 'utf8'), PDF);
});

// The interface's own .msg writer (a TypeScript file without imports), made runnable here.
async function msgFixture() {
  const source = readFileSync(join(import.meta.dirname, '../../../ui/lib/mail/msgFixture.ts'), 'utf8');
  const code = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  }).outputText;
  return import(`data:text/javascript;base64,${Buffer.from(code).toString('base64')}`);
}

test('an Outlook .msg file named .eml is read in the worker as an Outlook message', async () => {
  const { quarterlyMsg } = await msgFixture();
  const bytes = Buffer.from(quarterlyMsg()).toString('base64');
  await host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Clear').click(); return true;`);
  await host.eval(`
    const bytes = Uint8Array.from(atob(${JSON.stringify(bytes)}), (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([bytes], 'quarterly.eml', { type: 'message/rfc822' }));
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await waitFor('the subject', () => host.eval(`return ${panel}.querySelector('h2')?.textContent === 'Quarterly € report'`), 20_000);
  const text = await host.eval(`return ${panel}.textContent`);
  assert.match(text, /Outlook message \(\.msg\) · 1 attachment · 1 embedded message was not listed\./);
  assert.match(text, /René Example/);
  assert.match(text, /Quarterly report\.pdf/);
  assert.equal(await host.eval(`return ${panel}.querySelector('iframe').srcdoc.includes('src="data:image/png;base64,iVBORw0KGgo')`), true);
  await sleep(1000);
  await host.screenshot(join(host.shots, 'email-reader-msg.png'));
  await host.eval(`[...${panel}.querySelectorAll('[role=tab]')].find((t) => t.textContent === 'Headers').click(); return true;`);
  await waitFor('the empty headers', () => host.eval(`return ${panel}.textContent.includes('Outlook did not store the internet headers for this message.')`));
});

const HEADERS = [
  'Received: from relay.example (relay.example [192.0.2.8]) by mx.example with ESMTPS; Tue, 1 Oct 2024 10:00:07 +0000',
  'Received: from mail.a.example (mail.a.example [192.0.2.7]) by relay.example with ESMTP; Tue, 1 Oct 2024 10:00:02 +0000',
  'Authentication-Results: mx.example; spf=pass smtp.mailfrom=a.example; dkim=pass header.d=a.example; dmarc=pass',
  'From: Ann <ann@a.example>',
  'Subject: Report',
  'Date: Tue, 1 Oct 2024 10:00:00 +0000',
].join('\n');

test('headers pasted into the Header Analyzer give the hops and the results', async () => {
  const analyzer = `document.getElementById('panel-email-headers')`;
  await host.eval(`
    const category = [...document.querySelectorAll('nav[aria-label="Tools"] button')].find((b) => b.textContent.trim() === 'Network');
    if (category?.getAttribute('aria-expanded') === 'false') category.click();
    return true;`);
  await waitFor('the Header Analyzer in the sidebar', () =>
    host.eval(`const b = [...document.querySelectorAll('nav[aria-label="Tools"] button')].find((b) => b.textContent.trim() === 'Email Header Analyzer'); b?.click(); return b != null;`), 10_000);
  await waitFor('the Header Analyzer', () => host.eval(`return ${analyzer}?.querySelector('textarea') != null`), 20_000);
  await setTextAreaValue(host, `${analyzer}.querySelector('textarea')`, HEADERS);
  await waitFor('the delivery path', () =>
    host.eval(`return ${analyzer}.querySelectorAll('section[aria-label="Delivery path"] tbody tr').length === 2`), 10_000);
  const text = await host.eval(`return ${analyzer}.textContent`);
  assert.match(text, /Checked by mx\.example/);
  assert.match(text, /2 hops · 7 s in transit/);
  await host.screenshot(join(host.shots, 'email-headers.png'));
});
