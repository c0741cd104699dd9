// The Compression tool inside the desktop window: WebKit's own decompression streams
// inflate a pasted GZIP, and "Save file" goes through the host's real save dialog under
// the name stored in the GZIP header.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, savedToast, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/compression'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const PLAIN = 'line one\nline two, with ümlauts\n'.repeat(50);
// A GZIP member that names its original file (FNAME), as `gzip` writes it.
const packed = gzipSync(PLAIN);
const header = Buffer.from(packed.subarray(0, 10));
header[3] |= 0x08;
const NAMED = Buffer.concat([header, Buffer.from('notes.txt\0', 'latin1'), packed.subarray(10)]);

const panel = `document.getElementById('panel-compression')`;

test('a pasted Base64 GZIP is inflated by the engine and saved through the dialog', async () => {
  await waitFor('the Compression tool from the start-up link', () => host.eval(`return ${panel}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);
  await setTextAreaValue(host, `${panel}.querySelector('textarea:not([readonly])')`, NAMED.toString('base64'));
  await waitFor('the inflated text', () => host.eval(`return ${panel}.querySelector('textarea[readonly]')?.value === ${JSON.stringify(PLAIN)}`), 10_000);

  await host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Save file').click(); return true;`);
  const target = join(host.home, 'inflated.txt');
  await saveThroughDialog(host, target, 'compression-save-dialog.png');
  const toast = await savedToast(host);
  assert.match(toast, /Saved notes\.txt\./);
  assert.equal(readFileSync(target, 'utf8'), PLAIN);
  await host.screenshot(join(host.shots, 'compression-saved.png'));
});
