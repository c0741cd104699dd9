// The interface's load figures: the size of what the entry page loads at once,
// the size of the core's WebAssembly module (loaded on first use), and the time
// from the first use to a ready module, in headless Chromium over five cold loads.
//   node bench/ui_load.mjs      (after scripts/build.sh wasm ui)
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from '@playwright/test';

const root = resolve(import.meta.dirname, '..');
const built = join(root, 'build/ui');
const port = 4199;

const sizeOf = (file) => {
  const bytes = readFileSync(join(built, file));
  return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
};
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;

const html = readFileSync(join(built, 'index.html'), 'utf8');
const initial = ['index.html', ...[...html.matchAll(/(?:src|href)="\/([^"]+)"/g)].map((m) => m[1])];
const totals = initial.map(sizeOf).reduce((a, b) => ({ raw: a.raw + b.raw, gzip: a.gzip + b.gzip }));
const wasm = readdirSync(join(built, 'assets')).find((f) => f.endsWith('.wasm'));
const wasmSize = sizeOf(`assets/${wasm}`);

const server = spawn('npx', ['vite', 'preview', '--port', String(port), '--strictPort'], { cwd: root, stdio: 'ignore' });
try {
  for (let i = 0; i < 50; i++) {
    try { if ((await fetch(`http://127.0.0.1:${port}/`)).ok) break; } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 200));
  }
  const browser = await chromium.launch({
    executablePath: process.env.BRAMBIX_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
  });
  const times = [];
  for (let run = 0; run < 5; run++) {
    const context = await browser.newContext(); // a fresh cache each time
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => performance.getEntriesByName('brambix core load').length > 0);
    times.push(await page.evaluate(() => performance.getEntriesByName('brambix core load')[0].duration));
    await context.close();
  }
  await browser.close();
  times.sort((a, b) => a - b);
  console.log(`initial load (${initial.length} files): ${kib(totals.raw)}, ${kib(totals.gzip)} gzipped`);
  console.log(`core module ${wasm}: ${kib(wasmSize.raw)}, ${kib(wasmSize.gzip)} gzipped (loaded on first use)`);
  console.log(`core module load on first use: median ${times[2].toFixed(1)} ms (min ${times[0].toFixed(1)}, max ${times[4].toFixed(1)})`);
} finally {
  server.kill();
}
