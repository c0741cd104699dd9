// The X.509 Certificate Decoder and the ASN.1 Inspector inside the desktop window: a
// binary .der certificate opened in each is read by WebKit's file APIs, shown as PEM and
// decoded by the library in one, and as a node tree by the core in the other.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/asn1-inspector', 'brambixapp://tool/certificate-decoder'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const der = readFileSync(join(import.meta.dirname, '../../../ui/tools/certificate-decoder/fixtures/leaf.der'));
const panelOf = (id) => `document.getElementById('panel-${id}')`;

/** Hands leaf.der to the tool's file input, as choosing it in the dialog does. */
function openDer(panel) {
  return host.eval(`
    const bytes = Uint8Array.from(atob(${JSON.stringify(der.toString('base64'))}), (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([bytes], 'leaf.der', { type: 'application/octet-stream' }));
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
}

test('a binary .der certificate opens in both tools', async () => {
  const certificates = panelOf('certificate-decoder');
  await waitFor('the Certificate Decoder', () => host.eval(`return ${certificates}?.querySelector('input[type=file]') != null`), 30_000);
  await dismissWhatsNew(host);
  await openDer(certificates);
  const pem = await waitFor('the certificate as PEM, decoded', () =>
    host.eval(`const text = ${certificates}.querySelector('textarea')?.value ?? '';
      return text.startsWith('-----BEGIN CERTIFICATE-----') && ${certificates}.textContent.includes('leaf.example.test') ? text : null`),
  );
  assert.match(pem, /-----END CERTIFICATE-----\s*$/);
  await host.screenshot(join(host.shots, 'certificate-decoder-der.png'));

  await host.eval(`document.getElementById('tab-asn1-inspector').click(); return true;`);
  const inspector = panelOf('asn1-inspector');
  await waitFor('the ASN.1 Inspector', () => host.eval(`return ${inspector}?.querySelector('input[type=file]') != null`));
  await openDer(inspector);
  const tree = await waitFor('the node tree', () =>
    host.eval(`const text = ${inspector}.textContent; return text.includes('SEQUENCE @0') ? text : null`),
  );
  assert.match(tree, new RegExp(`SEQUENCE @0 · ${der.length - 4} bytes`));
  assert.equal(await host.eval(`return ${inspector}.querySelector('[role="alert"]')?.textContent ?? null`), null);
  await host.screenshot(join(host.shots, 'asn1-inspector-der.png'));
});
