// DB Diagram in headless Chromium:
//  - every chunk's size (brotli), and the chunks the tool's first view needs: none may hold
//    the SQL converter (it loads in its worker at the first import or export);
//  - a generated schema of 300 tables and 400 references parsed, modelled and laid out by
//    the tool (parseSchema + placeMissing) beside @dbml/parse's parse plus dagre's layout
//    alone on the same input, best of RUNS, in one page of the development server;
//  - the longest main-thread task while typing into that schema, a key every 100 ms.
// Run: bash scripts/build.sh wasm ui && node bench/db_diagram_ui.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { launchChromium, openToolWatchingTasks, repositoryRoot, serveInterface } from './browser.mjs';

const out = process.env.BRAMBIX_UI_OUT ?? join(repositoryRoot, 'build/ui');
const assets = join(out, 'assets');
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const sizes = new Map();
const converterChunks = new Set();
for (const name of readdirSync(assets).filter((file) => file.endsWith('.js') || file.endsWith('.css'))) {
  const bytes = readFileSync(join(assets, name));
  sizes.set(name, brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length);
  // The converter's SQL parsers are built on ANTLR, with a grammar per dialect.
  if (bytes.includes('ANTLR') && bytes.includes('mssql')) converterChunks.add(name);
}

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4411);
const devPort = previewPort + 1;
const runs = Number(process.env.RUNS ?? 5);
const servers = await serveInterface({ previewPort, devPort });
const browser = await launchChromium();

function schema(tables, refs) {
  const lines = [];
  for (let t = 0; t < tables; t++) {
    lines.push(`Table t${t} {`, '  id integer [pk]', '  name varchar [not null]', `  parent_id integer`, `  other_id integer`, '  created_at timestamp', '}', '');
  }
  for (let r = 0; r < refs; r++) {
    const from = r % tables;
    const to = (r * 7 + 3) % tables;
    lines.push(`Ref: t${from}.${r < tables ? 'parent_id' : 'other_id'} > t${to === from ? (to + 1) % tables : to}.id`);
  }
  return `${lines.join('\n')}\n`;
}

try {
  const text = schema(300, 400);

  // 1. The tool's path against the library's parse and dagre alone, in the page.
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/`);
  const timing = await page.evaluate(
    async ({ text, runs }) => {
      const model = await import('/tools/db-diagram/model/schemaModel.ts');
      const layout = await import('/tools/db-diagram/model/layoutComment.ts');
      const geometry = await import('/tools/db-diagram/model/geometry.ts');
      const { Compiler, MemoryProjectLayout, DEFAULT_ENTRY } = await import('/@id/@dbml/parse');
      const dagre = await import('/@id/@dagrejs/dagre');
      const best = (work) => {
        let fastest = Infinity;
        for (let i = 0; i < runs; i++) {
          const started = performance.now();
          work();
          fastest = Math.min(fastest, performance.now() - started);
        }
        return fastest;
      };
      let tables = 0;
      const tool = best(() => {
        const split = layout.splitLayout(text);
        const reading = model.parseSchema(split.schemaText);
        tables = geometry.placeMissing(reading.model, split.positions).size;
      });
      const reference = best(() => {
        const files = new MemoryProjectLayout();
        files.setSource(DEFAULT_ENTRY, text);
        const db = new Compiler(files).parse.rawDb();
        const graph = new dagre.Graph({ multigraph: true });
        graph.setGraph({ rankdir: 'LR', nodesep: 40, ranksep: 80, marginx: 0, marginy: 0 });
        graph.setDefaultEdgeLabel(() => ({}));
        for (const table of db.tables) graph.setNode(table.name, { width: 200, height: 36 + table.fields.length * 28 });
        db.refs.forEach((ref, i) => graph.setEdge(ref.endpoints[1].tableName, ref.endpoints[0].tableName, {}, `r${i}`));
        dagre.layout(graph);
      });
      return { tool, reference, tables };
    },
    { text, runs },
  );
  console.log(`300 tables, 400 references (${text.length} characters), best of ${runs}:`);
  console.log(`  @dbml/parse parse + dagre layout alone   ${timing.reference.toFixed(0)} ms`);
  console.log(`  DB Diagram parse + model + layout        ${timing.tool.toFixed(0)} ms (${timing.tables} tables placed)`);
  console.log(`  ratio                                    ${(timing.tool / timing.reference).toFixed(2)}×`);
  await page.close();

  // 2. The built interface: first-view chunks, then typing into the large schema.
  const view = await browser.newPage({ viewport: { width: 1400, height: 860 } });
  const requested = [];
  view.on('request', (request) => {
    const name = new URL(request.url()).pathname.split('/').pop();
    if (sizes.has(name)) requested.push(name);
  });
  const panel = await openToolWatchingTasks(view, `http://127.0.0.1:${previewPort}/`, 'Development Tools', 'DB Diagram');
  await panel.locator('.db-table').first().waitFor({ timeout: 60_000 });
  const firstView = [...new Set(requested)];
  console.log('DB Diagram first view (every chunk the page loaded, brotli):');
  for (const name of firstView) console.log(`  ${name.padEnd(48)} ${kb(sizes.get(name))}`);
  const holding = firstView.filter((name) => converterChunks.has(name));
  console.log(`  chunks holding the SQL converter: ${holding.length === 0 ? 'none' : holding.join(', ')}`);
  console.log(`  converter chunks (loaded in the worker): ${[...converterChunks].map((name) => `${name} ${kb(sizes.get(name))}`).join(', ')}`);

  const area = panel.getByRole('textbox', { name: 'DBML' });
  // Put in as a paste would (fill() of 48,000 characters times out on a busy machine).
  await area.evaluate((element, value) => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(element, value);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
  await panel.getByRole('status').filter({ hasText: '300 tables · 400 references' }).waitFor({ timeout: 120_000 });
  await view.waitForTimeout(1000);
  await area.focus();
  await area.evaluate((element) => element.setSelectionRange(element.value.indexOf('  name varchar'), element.value.indexOf('  name varchar')));
  await view.evaluate(() => (window.__longTasks = []));
  for (const key of '  // typed here') {
    await view.keyboard.type(key);
    await view.waitForTimeout(100);
  }
  const tasks = await view.evaluate(() => window.__longTasks.splice(0));
  const typed = (await area.inputValue()).includes('  // typed here');
  console.log(`Typing 15 keys into it, a key every 100 ms (typed: ${typed}): longest task ${Math.round(Math.max(0, ...tasks))} ms, ${tasks.length} tasks over 50 ms`);
  // The worker's reading of the typed text then redraws the canvas once.
  await view.waitForTimeout(5000);
  const redraw = await view.evaluate(() => window.__longTasks);
  console.log(`Then the redraw of 300 tables from the worker's reading: longest task ${Math.round(Math.max(0, ...redraw))} ms`);

  console.log('All chunks (brotli), largest first:');
  for (const [name, size] of [...sizes].sort((a, b) => b[1] - a[1])) console.log(`  ${name.padEnd(48)} ${kb(size)}`);
} finally {
  await browser.close();
  await servers.close();
}
