import { readFileSync } from 'node:fs';
import { unzipSync } from 'fflate';
import { PDFDocument, PDFName, PDFString } from 'pdf-lib';
import type { Locator, Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';
import { reportPdf } from './sampleFiles';

/** A page of Japanese text in a font the file does not carry: PDF.js needs a character map for it. */
async function cmapPdf(): Promise<Buffer> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([300, 200]);
  const { context } = doc;
  const descendant = context.obj({
    Type: 'Font',
    Subtype: 'CIDFontType0',
    BaseFont: 'KozMinPr6N-Regular',
    CIDSystemInfo: { Registry: PDFString.of('Adobe'), Ordering: PDFString.of('Japan1'), Supplement: 6 },
    FontDescriptor: context.obj({ Type: 'FontDescriptor', FontName: 'KozMinPr6N-Regular', Flags: 4, FontBBox: [0, -120, 1000, 880], ItalicAngle: 0, Ascent: 880, Descent: -120, CapHeight: 700, StemV: 80 }),
  });
  const font = context.register(context.obj({ Type: 'Font', Subtype: 'Type0', BaseFont: 'KozMinPr6N-Regular', Encoding: 'UniJIS-UCS2-H', DescendantFonts: [descendant] }));
  page.node.setFontDictionary(PDFName.of('F1'), font);
  const content = context.stream('BT /F1 32 Tf 30 90 Td <30423044> Tj ET');
  page.node.set(PDFName.of('Contents'), context.register(content));
  return Buffer.from(await doc.save());
}

async function redSquarePng(page: Page): Promise<Buffer> {
  const bytes = await page.evaluate(async () => {
    const canvas = document.createElement('canvas');
    canvas.width = 120;
    canvas.height = 80;
    const context = canvas.getContext('2d')!;
    context.fillStyle = '#d00000';
    context.fillRect(0, 0, 120, 80);
    const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'));
    return Array.from(new Uint8Array(await blob.arrayBuffer()));
  });
  return Buffer.from(bytes);
}

async function addFiles(page: Page, panel: Locator, files: { name: string; mimeType: string; buffer: Buffer }[]) {
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Add files' }).click();
  await (await chooser).setFiles(files);
}

async function download(page: Page, button: Locator): Promise<{ name: string; bytes: Buffer }> {
  const waiting = page.waitForEvent('download', { timeout: 60_000 });
  await button.click();
  const file = await waiting;
  return { name: file.suggestedFilename(), bytes: readFileSync((await file.path())!) };
}

test('merge a PDF and an image, reorder, rotate, select and save; split and render the pages', async ({ page }) => {
  const panel = await openTool(page, 'pdf-tools');
  await addFiles(page, panel, [
    { name: 'report.pdf', mimeType: 'application/pdf', buffer: await reportPdf() },
    { name: 'square.png', mimeType: 'image/png', buffer: await redSquarePng(page) },
  ]);
  const pages = panel.getByRole('list', { name: 'Pages' });
  await expect(pages.getByRole('listitem')).toHaveCount(4);
  // Every thumbnail is drawn: three PDF pages by PDF.js, the image from its own bytes.
  await expect(pages.locator('img')).toHaveCount(4, { timeout: 30_000 });
  await expect(panel.getByText('2 files · 4 pages · Actions use all pages')).toBeVisible();
  await expect(panel.getByText('3 pages · ')).toBeVisible();

  await panel.getByRole('button', { name: 'Move Page 4 earlier' }).click();
  await panel.getByRole('button', { name: 'Rotate Page 2 right' }).click();
  await expect(pages.getByRole('listitem').nth(2)).toHaveAttribute('aria-label', 'Page 3: square.png');

  const select = panel.getByRole('textbox', { name: 'Select' });
  await select.fill('9');
  await select.press('Enter');
  await expect(panel.getByRole('alert')).toHaveText('Page 9 does not exist. The document has 4 pages.');
  await select.fill('-3');
  await select.press('Enter');
  await expect(panel.getByText('2 files · 4 pages · Actions use 3 pages')).toBeVisible();

  const saved = await download(page, panel.getByRole('button', { name: 'Save PDF' }));
  expect(saved.name).toBe('merged-extract.pdf');
  const doc = await PDFDocument.load(saved.bytes, { updateMetadata: false });
  expect(doc.getPageCount()).toBe(3);
  expect(doc.getPages().map((p) => p.getRotation().angle)).toEqual([0, 180, 0]);
  expect(doc.getPages()[2].getSize()).toEqual({ width: 90, height: 60 });
  expect([doc.getTitle(), doc.getAuthor(), doc.getProducer(), doc.getCreator()]).toEqual([undefined, undefined, undefined, undefined]);
  await expect(page.getByText('Saved merged-extract.pdf.')).toBeVisible();

  await panel.getByRole('button', { name: 'Clear selection' }).click();
  const split = await download(page, panel.getByRole('button', { name: 'Split pages' }));
  expect(split.name).toBe('merged-pages.zip');
  const entries = unzipSync(split.bytes);
  expect(Object.keys(entries)).toEqual(['merged-01.pdf', 'merged-02.pdf', 'merged-03.pdf', 'merged-04.pdf']);
  expect(split.bytes.readUInt16LE(8)).toBe(0); // stored, not deflated
  expect((await PDFDocument.load(entries['merged-02.pdf'])).getPages()[0].getRotation().angle).toBe(180);

  await panel.getByRole('button', { name: 'Page 1: report.pdf, page 1' }).click();
  const image = await download(page, panel.getByRole('button', { name: 'Save as images' }));
  expect(image.name).toBe('report.png');
  const size = { width: image.bytes.readUInt32BE(16), height: image.bytes.readUInt32BE(20) };
  expect(size).toEqual({ width: Math.ceil((200 * 150) / 72), height: Math.ceil((300 * 150) / 72) });
});

test('a page that needs a character map and a standard font renders with no request leaving the app; the renderer ends with the view', async ({ page }) => {
  let renderers = 0;
  let running = 0;
  page.on('worker', (worker) => {
    if (!worker.url().includes('pdfjsWorker')) return;
    renderers++;
    running++;
    worker.on('close', () => running--);
  });
  const requests: string[] = [];
  page.context().on('request', (request) => requests.push(request.url()));
  const problems: string[] = [];
  page.on('console', (message) => {
    if (/not bundled|Could not load/.test(message.text())) problems.push(message.text());
  });
  const panel = await openTool(page, 'pdf-tools');
  const origin = new URL(page.url()).origin;
  await addFiles(page, panel, [
    { name: 'japanese.pdf', mimeType: 'application/pdf', buffer: await cmapPdf() },
    { name: 'report.pdf', mimeType: 'application/pdf', buffer: await reportPdf() },
    { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a document') },
  ]);
  await expect(page.getByText('notes.txt is not a PDF or an image.')).toBeVisible();
  await expect(panel.getByRole('list', { name: 'Pages' }).locator('img')).toHaveCount(4, { timeout: 30_000 });

  expect(requests.some((url) => url.endsWith('.bcmap'))).toBe(true);
  expect(requests.some((url) => /\.(pfb|ttf)$/.test(url))).toBe(true);
  const outside = requests.filter((url) => !url.startsWith(`${origin}/`) && !url.startsWith('blob:') && !url.startsWith('data:'));
  expect(outside).toEqual([]);
  expect(problems).toEqual([]);

  // Both documents shared one renderer, which closing the tool ends.
  expect(renderers).toBe(1);
  await page.locator('button[aria-label="Close PDF Tools"]').dispatchEvent('click');
  await expect.poll(() => running).toBe(0);
});
