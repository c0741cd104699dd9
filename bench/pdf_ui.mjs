// PDF Tools in headless Chromium, side by side with Debian's programs on the same files:
// merging two generated 500-page PDFs and saving (the built view: Add files, Save PDF, until
// the download) against `qpdf --empty --pages a.pdf b.pdf -- out.pdf` (package qpdf), and
// 20 pages saved as PNG at 150 DPI (Save as images) against `pdftoppm -r 150 -png`
// (poppler-utils). Both sides' outputs are checked first: the same page count, the same image
// sizes. While the view saves the merge: its longest main-thread task. BRAMBIX_BENCH_PAGES
// changes the 500, BRAMBIX_BENCH_RUNS the runs, BRAMBIX_BENCH_PORT the two ports.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { unzipSync } from 'fflate';
import { PDFDocument, rgb, StandardFonts } from 'pdf-lib';
import { launchChromium, openToolWatchingTasks, repositoryRoot as root, serveInterface } from './browser.mjs';

const PAGES = Number(process.env.BRAMBIX_BENCH_PAGES ?? 500);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);
const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4395);

/** Letter pages of text lines and a few shapes, like a plain report. */
async function reportPdf(pages, label) {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < pages; i++) {
    const page = doc.addPage([612, 792]);
    page.drawText(`${label}, page ${i + 1}`, { x: 50, y: 740, size: 20, font });
    for (let line = 0; line < 40; line++) {
      page.drawText(`Line ${line + 1}: the quick brown fox jumps over the lazy dog ${i * 40 + line}`, { x: 50, y: 700 - line * 15, size: 10, font });
    }
    page.drawRectangle({ x: 400, y: 60, width: 150, height: 80, color: rgb(0.2, 0.4, 0.8) });
  }
  return Buffer.from(await doc.save());
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

function timeCommand(command, args) {
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    execFileSync(command, args);
    times.push(performance.now() - start);
  }
  return median(times);
}

const folder = mkdtempSync(join(tmpdir(), 'brambix-pdf-bench-'));
const servers = await serveInterface({ previewPort, devPort: previewPort + 1, allow: [root, folder] });
const browser = await launchChromium();
try {
  const a = join(folder, 'a.pdf');
  const b = join(folder, 'b.pdf');
  const twenty = join(folder, 'twenty.pdf');
  writeFileSync(a, await reportPdf(PAGES, 'First'));
  writeFileSync(b, await reportPdf(PAGES, 'Second'));
  writeFileSync(twenty, await reportPdf(20, 'Twenty'));

  // The reference programs, their outputs checked.
  const merged = join(folder, 'qpdf.pdf');
  const qpdfTime = timeCommand('qpdf', ['--empty', '--pages', a, b, '--', merged]);
  const qpdfPages = (await PDFDocument.load(readFileSync(merged))).getPageCount();
  const pngFolder = join(folder, 'png');
  execFileSync('mkdir', ['-p', pngFolder]);
  const popplerTime = timeCommand('pdftoppm', ['-r', '150', '-png', twenty, join(pngFolder, 'page')]);
  const popplerPngs = readdirSync(pngFolder).sort();
  const popplerSize = readFileSync(join(pngFolder, popplerPngs[0]));

  async function viewRun(files, button, checkDownload) {
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${previewPort}/`, 'Media', 'PDF Tools');
    const chooser = page.waitForEvent('filechooser');
    await panel.getByRole('button', { name: 'Add files' }).click();
    await (await chooser).setFiles(files);
    await panel.getByText(`${files.length === 1 ? '1 file' : `${files.length} files`} · `).waitFor({ timeout: 120_000 });
    // The button is found first: Playwright's role query over a thousand tiles runs on the
    // page's main thread, and its task is not the view's. Then a plain click at its place.
    const box = await panel.getByRole('button', { name: button }).boundingBox();
    await page.evaluate(() => (window.__longTasks = []));
    const download = page.waitForEvent('download', { timeout: 600_000 });
    const start = performance.now();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    const file = await download;
    const elapsed = performance.now() - start;
    const longest = await page.evaluate(() => Math.max(0, ...window.__longTasks));
    await checkDownload(readFileSync(await file.path()));
    await context.close();
    return { elapsed, longest };
  }

  const mergeRuns = [];
  for (let run = 0; run < RUNS; run++) {
    mergeRuns.push(
      await viewRun([a, b], 'Save PDF', async (bytes) => {
        const pages = (await PDFDocument.load(bytes)).getPageCount();
        if (pages !== qpdfPages) throw new Error(`The view saved ${pages} pages, qpdf ${qpdfPages}.`);
      }),
    );
  }
  const imageRuns = [];
  for (let run = 0; run < RUNS; run++) {
    imageRuns.push(
      await viewRun([twenty], 'Save as images', async (bytes) => {
        const entries = Object.values(unzipSync(bytes));
        if (entries.length !== popplerPngs.length) throw new Error(`The view wrote ${entries.length} images, pdftoppm ${popplerPngs.length}.`);
        const size = (png) => `${Buffer.from(png).readUInt32BE(16)}×${Buffer.from(png).readUInt32BE(20)}`;
        if (size(entries[0]) !== size(popplerSize)) throw new Error(`The view's pages are ${size(entries[0])}, pdftoppm's ${size(popplerSize)}.`);
      }),
    );
  }

  const mergeView = median(mergeRuns.map((run) => run.elapsed));
  const imagesView = median(imageRuns.map((run) => run.elapsed));
  console.log(`merge ${PAGES} + ${PAGES} pages, ${qpdfPages} saved: view ${ms(mergeView)}, qpdf ${ms(qpdfTime)}, ratio ${(mergeView / qpdfTime).toFixed(1)}× (budget 10×)`);
  console.log(`  longest main-thread task while saving: ${ms(Math.max(...mergeRuns.map((run) => run.longest)))} (budget 200 ms)`);
  console.log(`20 pages to PNG at 150 DPI: view ${ms(imagesView)}, pdftoppm ${ms(popplerTime)}, ratio ${(imagesView / popplerTime).toFixed(1)}× (budget 5×)`);
  console.log(`  longest main-thread task while rendering: ${ms(Math.max(...imageRuns.map((run) => run.longest)))}`);
} finally {
  await browser.close();
  await servers.close();
  rmSync(folder, { recursive: true, force: true });
}
