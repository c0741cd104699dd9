// Mermaid Renderer in the built interface (headless Chromium):
//  - every chunk's size (brotli), and which chunks the tool's first view needs: none may hold
//    the diagram library, and the panes must show while the library is still loading;
//  - the longest main-thread task while the largest flowchart the limits admit renders
//    (maxEdges links), beside a small one.
// Run: bash scripts/build.sh wasm ui && node bench/mermaid_ui.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { launchChromium, recordLongTasks, repositoryRoot, serveInterface } from './browser.mjs';

const out = process.env.BRAMBIX_UI_OUT ?? join(repositoryRoot, 'build/ui');
const assets = join(out, 'assets');
const brotli = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

const sizes = new Map();
for (const name of readdirSync(assets).filter((file) => file.endsWith('.js') || file.endsWith('.css'))) {
  sizes.set(name, brotli(readFileSync(join(assets, name))));
}

const previewPort = 5495;
const servers = await serveInterface({ previewPort, devPort: 5496 });
const browser = await launchChromium();
try {
  // 1. First view: hold the library back and check the panes show without it.
  const page = await browser.newPage({ viewport: { width: 1400, height: 860 } });
  const requested = [];
  page.on('request', (request) => {
    const name = new URL(request.url()).pathname.split('/').pop();
    if (sizes.has(name)) requested.push(name);
  });
  let release;
  const held = new Promise((done) => (release = done));
  await page.route(/mermaid\.core-[^/]*\.js$/, async (route) => {
    await held;
    await route.continue();
  });
  await recordLongTasks(page);
  await page.goto(`http://127.0.0.1:${previewPort}/`);
  await page.waitForLoadState('networkidle');
  const shellChunks = new Set(requested);
  const header = page.getByRole('button', { name: 'Development Tools', exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'Mermaid Renderer', exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: 'Mermaid Renderer' });
  await panel.getByRole('textbox', { name: 'Mermaid' }).waitFor();
  const imagesBefore = await panel.getByRole('img', { name: /^Rendered/ }).count();
  const firstView = [...new Set(requested)].filter((name) => !shellChunks.has(name) && !/mermaid\.core/.test(name));
  const holdsLibrary = firstView.filter((name) => /mermaid|diagram-|dagre|cytoscape|katex/i.test(name) && !/^index-/.test(name));
  release();
  await panel.getByRole('img', { name: /^Rendered/ }).waitFor({ timeout: 60_000 });
  const libraryChunks = [...new Set(requested)].filter((name) => !shellChunks.has(name) && !firstView.includes(name));

  console.log('Mermaid Renderer, first view (chunks beyond the shell, brotli):');
  for (const name of firstView) console.log(`  ${name.padEnd(48)} ${kb(sizes.get(name))}`);
  console.log(`  panes shown before the library loaded: ${imagesBefore === 0 ? 'yes' : 'NO'}`);
  console.log(`  first-view chunks holding the library: ${holdsLibrary.length === 0 ? 'none' : holdsLibrary.join(', ')}`);
  console.log('Loaded at the first render (brotli):');
  let total = 0;
  for (const name of libraryChunks) {
    total += sizes.get(name);
    console.log(`  ${name.padEnd(48)} ${kb(sizes.get(name))}`);
  }
  console.log(`  together ${kb(total)}`);

  // 2. Long tasks while the largest admitted flowchart renders.
  for (const edges of (process.env.EDGES ?? '20,100,200,500').split(',').map(Number)) {
    const lines = ['flowchart TD'];
    for (let i = 0; i < edges; i++) lines.push(`    N${i % 120}[Node ${i % 120}] --> N${(i * 7 + 1) % 120}`);
    const text = lines.join('\n');
    const image = panel.getByRole('img', { name: /^Rendered/ });
    const before = await image.getAttribute('src');
    await page.evaluate(() => (window.__longTasks = []));
    const started = Date.now();
    await panel.getByRole('textbox', { name: 'Mermaid' }).fill(text);
    while ((await image.getAttribute('src')) === before && Date.now() - started < 120_000) await page.waitForTimeout(50);
    const settled = Date.now() - started;
    await page.waitForTimeout(500);
    const tasks = await page.evaluate(() => window.__longTasks);
    console.log(
      `flowchart of ${edges} links (${text.length} characters): longest task ${Math.round(Math.max(0, ...tasks))} ms, ` +
        `${tasks.length} tasks over 50 ms, shown after ${settled} ms`,
    );
  }

  console.log('All chunks (brotli), largest first:');
  for (const [name, size] of [...sizes].sort((a, b) => b[1] - a[1])) console.log(`  ${name.padEnd(48)} ${kb(size)}`);
} finally {
  await browser.close();
  await servers.close();
}
