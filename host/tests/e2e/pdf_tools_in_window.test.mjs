// PDF Tools inside the desktop window: WebKit runs PDF.js's worker, which reads the standard
// fonts from the host's embedded assets to draw the thumbnails, and "Save PDF" goes through
// the host's real save dialog.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { PDFDocument, StandardFonts } from 'pdf-lib';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/pdf-tools'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panel = `document.getElementById('panel-pdf-tools')`;
const button = (name) => `[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)})`;

// Two pages of text in Helvetica, which the file does not carry.
async function letterPdf() {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const line of ['First page', 'Second page']) doc.addPage([300, 400]).drawText(line, { x: 30, y: 340, size: 28, font });
  return Buffer.from(await doc.save()).toString('base64');
}

test('thumbnails drawn in WebKit, and the new PDF saved through the dialog', async () => {
  await waitFor('PDF Tools from the start-up link', () => host.eval(`return ${panel} != null && ${button('Add files')} != null`), 20_000);
  await dismissWhatsNew(host);
  await host.eval(`
    const bytes = Uint8Array.from(atob(${JSON.stringify(await letterPdf())}), (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([bytes], 'letter.pdf', { type: 'application/pdf' }));
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await waitFor(
    'both thumbnails',
    () => host.eval(`return [...${panel}.querySelectorAll('li[aria-label^="Page "] img')].filter((img) => img.complete && img.naturalWidth > 0).length === 2`),
    30_000,
  );
  // The text was drawn: the first thumbnail holds dark pixels, not only white paper.
  const dark = await host.eval(`
    const img = ${panel}.querySelector('li[aria-label^="Page 1"] img');
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(img, 0, 0);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] < 100 && data[i + 1] < 100 && data[i + 2] < 100) count++;
    return count;`);
  assert.ok(dark > 50, `only ${dark} dark pixels in the first thumbnail`);
  await host.screenshot(join(host.shots, 'pdf-tools-pages.png'));

  await host.eval(`${button('Save PDF')}.click(); return true;`);
  const target = join(host.home, 'letter-edited.pdf');
  await saveThroughDialog(host, target, 'pdf-tools-save-dialog.png');
  await waitFor(
    'the saved notification',
    () => host.eval(`return [...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes('Saved letter-edited.pdf.'))`),
    10_000,
  );
  assert.equal((await PDFDocument.load(readFileSync(target))).getPageCount(), 2);
});
