// The interface's load figures: the size of what the entry page loads at once, the
// time to the home page's first contentful paint, the size of the core's WebAssembly
// module (loaded on first use), and the time from its first use to a ready module, in
// headless Chromium over five cold loads each. The module's size is held to a budget,
// raw and compressed as the host serves it (Brotli) and as a web server might (gzip):
// every tool's bindings share the module, so each new tool makes every first use
// slower. What the entry page loads at once has its own budget, gzipped: the home
// page's first paint waits for all of it, so dialogs, tooltips, notifications and the
// tool views' widgets are fetched on demand. The figures are printed as within or
// over their budgets (exit status 1 when either is over).
// A one-line page's first paint, served the same way in the same run, is the floor to compare with.
//   node bench/ui_load.mjs      (after scripts/build.sh wasm ui; BRAMBIX_BENCH_PORT moves its port,
//                                BRAMBIX_UI_OUT picks another build)
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { preview } from 'vite';
import { launchChromium } from './browser.mjs';

const root = resolve(import.meta.dirname, '..');
const built = process.env.BRAMBIX_UI_OUT ?? join(root, 'build/ui');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4199);

// The core module's budget. About 208 KiB raw, 92 KiB gzipped and 73 KiB with Brotli
// for three tools; this leaves room for the tool kit's growth and catches a tool
// that pulls in a large library by accident.
const MODULE_BUDGET = { raw: 768 * 1024, gzip: 320 * 1024, brotli: 256 * 1024 };
// The entry page's first load: 516 KiB (164 KiB gzipped) before the dialogs, tooltips
// and notifications were split off, about 106 KiB gzipped after; React alone is 68 KiB.
const FIRST_LOAD_BUDGET = { gzip: 120 * 1024 };

const sizeOf = (file) => {
  const bytes = readFileSync(join(built, file));
  return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
};
const brotliSize = (file) =>
  brotliCompressSync(readFileSync(join(built, file)), { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;

const html = readFileSync(join(built, 'index.html'), 'utf8');
const initial = ['index.html', ...[...html.matchAll(/(?:src|href)="\/([^"]+)"/g)].map((m) => m[1])];
const totals = initial.map(sizeOf).reduce((a, b) => ({ raw: a.raw + b.raw, gzip: a.gzip + b.gzip }));
const wasm = readdirSync(join(built, 'assets')).find((f) => f.endsWith('.wasm'));
const wasmSize = { ...sizeOf(`assets/${wasm}`), brotli: brotliSize(`assets/${wasm}`) };
const overBudget = Object.keys(MODULE_BUDGET).filter((kind) => wasmSize[kind] > MODULE_BUDGET[kind]);
const budgetLine = Object.keys(MODULE_BUDGET)
  .map((kind) => `${kind} ${kib(wasmSize[kind])} of ${kib(MODULE_BUDGET[kind])}`)
  .join(', ');
console.log(`core module ${wasm}: ${budgetLine}: ${overBudget.length ? `OVER BUDGET (${overBudget.join(', ')})` : 'within budget'}`);
if (overBudget.length) process.exitCode = 1;

const firstLoadOver = totals.gzip > FIRST_LOAD_BUDGET.gzip;
console.log(
  `initial load (${initial.length} files): ${kib(totals.raw)}, gzip ${kib(totals.gzip)} of ${kib(FIRST_LOAD_BUDGET.gzip)}: ` +
    (firstLoadOver ? 'OVER BUDGET' : 'within budget'),
);
if (firstLoadOver) process.exitCode = 1;

// In this process, so that nothing is left serving when it ends.
const server = await preview({
  configFile: join(root, 'vite.config.ts'),
  logLevel: 'error',
  preview: { port, strictPort: true },
});
let browser;
try {
  browser = await launchChromium();
  // Five cold loads (a fresh cache each time) of a page, each giving one figure.
  const coldRuns = async (path, measure) => {
    const figures = [];
    for (let run = 0; run < 5; run++) {
      const context = await browser.newContext();
      await context.route('**/one-line.html', (route) =>
        route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>One line</title><p>One line of text.</p>' }),
      );
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${port}${path}`);
      figures.push(await measure(page));
      await context.close();
    }
    return figures.sort((a, b) => a - b);
  };
  const paints = await coldRuns('/', async (page) => {
    await page.getByRole('heading', { name: 'Your workspace' }).waitFor();
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    return page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  });
  const firstPaint = (page) =>
    page
      .waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0)
      .then(() => page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
  const floor = await coldRuns('/one-line.html', firstPaint);
  const times = await coldRuns('/dev/core-check.html', async (page) => {
    await page.waitForFunction(() => performance.getEntriesByName('brambix core load').length > 0);
    return page.evaluate(() => performance.getEntriesByName('brambix core load')[0].duration);
  });
  console.log(`home page first contentful paint: median ${paints[2].toFixed(1)} ms (min ${paints[0].toFixed(1)}, max ${paints[4].toFixed(1)})`);
  console.log(`one-line page first contentful paint: median ${floor[2].toFixed(1)} ms (min ${floor[0].toFixed(1)}, max ${floor[4].toFixed(1)})`);
  console.log(`core module load on first use: median ${times[2].toFixed(1)} ms (min ${times[0].toFixed(1)}, max ${times[4].toFixed(1)})`);
} finally {
  // The browser first, so that no kept-alive connection holds the server open.
  await browser?.close();
  await server.close();
}
