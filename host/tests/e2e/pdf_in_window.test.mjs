// PDF Tools inside the desktop window: WebKit loads PDF.js, its worker and the standard
// fonts from the app's own scheme to draw the thumbnails, and two PDFs merged into one go
// through the host's real save dialog.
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

// Pages of text in Helvetica, which the file does not carry: PDF.js needs the bundled standard font.
async function letterPdf(lines) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const line of lines) doc.addPage([300, 400]).drawText(line, { x: 30, y: 340, size: 28, font });
  return Buffer.from(await doc.save());
}

test('thumbnails drawn in WebKit, and two PDFs merged and saved through the dialog', async () => {
  await waitFor('PDF Tools from the start-up link', () => host.eval(`return ${panel} != null && ${button('Add files')} != null`), 30_000);
  await dismissWhatsNew(host);
  const files = [
    ['letter.pdf', await letterPdf(['First page', 'Second page'])],
    ['annex.pdf', await letterPdf(['Annex one', 'Annex two', 'Annex three'])],
  ];
  await host.eval(`
    const files = new DataTransfer();
    for (const [name, base64] of ${JSON.stringify(files.map(([name, bytes]) => [name, bytes.toString('base64')]))}) {
      files.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name, { type: 'application/pdf' }));
    }
    const input = ${panel}.querySelector('input[type=file]');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
  await waitFor(
    'all five thumbnails',
    () => host.eval(`return [...${panel}.querySelectorAll('li[aria-label^="Page "] img')].filter((img) => img.complete && img.naturalWidth > 0).length === 5`),
    60_000,
  );
  // The text was drawn: each thumbnail holds dark pixels, not only white paper.
  const dark = await host.eval(`
    return [...${panel}.querySelectorAll('li[aria-label^="Page "] img')].map((img) => {
      const canvas = document.createElement('canvas');
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(img, 0, 0);
      const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
      let count = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] < 100 && data[i + 1] < 100 && data[i + 2] < 100) count++;
      return count;
    });`);
  assert.equal(dark.length, 5);
  for (const [index, count] of dark.entries()) assert.ok(count > 50, `only ${count} dark pixels in thumbnail ${index + 1}`);
  await host.screenshot(join(host.shots, 'pdf-tools-pages.png'));

  await host.eval(`${button('Save PDF')}.click(); return true;`);
  const target = join(host.home, 'together.pdf');
  await saveThroughDialog(host, target, 'pdf-tools-save-dialog.png');
  await waitFor('the saved notification', () =>
    host.eval(`return [...document.querySelectorAll('[data-sonner-toast]')].some((t) => t.textContent.includes('Saved merged.pdf.'))`),
  );
  const saved = readFileSync(target);
  assert.equal(saved.toString('latin1', 0, 5), '%PDF-');
  assert.equal((await PDFDocument.load(saved)).getPageCount(), 5);
});
