// The interface's load figures: the size of what the entry page loads at once, the
// time to the home page's first contentful paint, the size of the core's WebAssembly
// module (loaded on first use), and the time from its first use to a ready module, in
// headless Chromium over five cold loads each. The module's size is held to a budget,
// raw and compressed as the host serves it (Brotli) and as a web server might (gzip):
// every tool's bindings share the module, so each new tool makes every first use
// slower. The figures are printed as within or over the budget (exit status 1 when over).
//   node bench/ui_load.mjs      (after scripts/build.sh wasm ui; BRAMBIX_BENCH_PORT moves its port)
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { preview } from 'vite';
import { launchChromium } from './browser.mjs';

const root = resolve(import.meta.dirname, '..');
const built = join(root, 'build/ui');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4199);

// The core module's budget. About 208 KiB raw, 92 KiB gzipped and 73 KiB with Brotli
// for three tools; this leaves room for the tool kit's growth and catches a tool
// that pulls in a large library by accident.
const MODULE_BUDGET = { raw: 768 * 1024, gzip: 320 * 1024, brotli: 256 * 1024 };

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

// In this process, so that nothing is left serving when it ends.
const server = await preview({
  configFile: join(root, 'vite.config.ts'),
  logLevel: 'error',
  preview: { port, strictPort: true },
});
try {
  const browser = await launchChromium();
  // Five cold loads (a fresh cache each time) of a page, each giving one figure.
  const coldRuns = async (path, measure) => {
    const figures = [];
    for (let run = 0; run < 5; run++) {
      const context = await browser.newContext();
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
  const times = await coldRuns('/dev/core-check.html', async (page) => {
    await page.waitForFunction(() => performance.getEntriesByName('brambix core load').length > 0);
    return page.evaluate(() => performance.getEntriesByName('brambix core load')[0].duration);
  });
  await browser.close();
  console.log(`initial load (${initial.length} files): ${kib(totals.raw)}, ${kib(totals.gzip)} gzipped`);
  console.log(`home page first contentful paint: median ${paints[2].toFixed(1)} ms (min ${paints[0].toFixed(1)}, max ${paints[4].toFixed(1)})`);
  console.log(`core module load on first use: median ${times[2].toFixed(1)} ms (min ${times[0].toFixed(1)}, max ${times[4].toFixed(1)})`);
} finally {
  await new Promise((done) => server.httpServer.close(done));
}
