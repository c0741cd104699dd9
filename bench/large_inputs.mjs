// Every tool that takes text, fed a realistic document of 1 MB and 10 MB the way a user
// gives it (a paste into the first editable text area of its panel, or its first text field
// when it has none), in headless Chromium on the built interface. For each tool and size: the
// time until the tool's panel settles (its last change before a second of quiet, counted only
// while the page answers timers, so a frozen page never looks quiet), the longest main-thread
// task from the paste until the panel settles again after one typed character, how long that
// character and then Clear take from the key or pointer press to the next painted frame, the
// JavaScript heap the page added (after garbage collection) and the renderers' resident
// memory added, both against the input's size, and the first alert the panel shows for the
// pasted input (a refusal, an error). One row per tool and size, worst first. Times on a
// loaded machine are high; compare rows with each other.
//
//   node bench/large_inputs.mjs                      # every tool, 1 MB and 10 MB
//   node bench/large_inputs.mjs --sizes 1 --tools json-viewer,base64
//
// After `bash scripts/build.sh wasm ui`. BRAMBIX_UI_OUT picks the build, BRAMBIX_BENCH_PORT
// the port. A tool still changing its screen after 60 s is cut off and marked so.
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { preview } from 'vite';
import { launchChromium, repositoryRoot } from './browser.mjs';
import { documentFor, toolDocuments } from './large_input_documents.mjs';

const argument = (name) => {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? process.argv[at + 1] : undefined;
};
const sizes = (argument('sizes') ?? '1,10').split(',').map(Number);
const only = argument('tools')?.split(',');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4391);
const SETTLE_MS = 1000;
const GIVE_UP_MS = 60_000;

// The catalog's ids, names and categories, read from its source (plain Node cannot import TypeScript).
function readCatalog() {
  const source = readFileSync(resolve(repositoryRoot, 'ui/shell/catalog/catalog.ts'), 'utf8');
  const categories = Object.fromEntries([...source.matchAll(/^const ([A-Z]+) = '([^']+)';/gm)].map((m) => [m[1], m[2]]));
  return [...source.matchAll(/^ {2}tool\('([a-z0-9-]+)', '([^']+)', ([A-Z]+),/gm)].map((m) => ({
    id: m[1],
    name: m[2],
    category: categories[m[3]],
  }));
}

const tools = readCatalog().filter((tool) => toolDocuments[tool.id] && (!only || only.includes(tool.id)));

/**
 * Installed before the page's own scripts: collects main-thread tasks over 50 ms, the last
 * change to the page outside the measured input, and how long a typed key or a click takes
 * from its event to the frame painted after it.
 */
function instrument() {
  const bench = { tasks: [], lastChange: 0, input: null, typed: [], clicked: [], keyAt: 0, pointerAt: 0 };
  window.__bench = bench;
  new PerformanceObserver((list) => bench.tasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({
    type: 'longtask',
  });
  new MutationObserver((records) => {
    if (records.every((record) => bench.input?.contains(record.target))) return;
    bench.lastChange = performance.now();
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  const afterPaint = (since, into) => requestAnimationFrame(() => setTimeout(() => into.push(performance.now() - since), 0));
  addEventListener('keydown', (event) => (bench.keyAt = event.timeStamp), true);
  addEventListener('input', () => bench.keyAt && afterPaint(bench.keyAt, bench.typed), true);
  addEventListener('pointerdown', (event) => (bench.pointerAt = event.timeStamp), true);
  addEventListener('click', () => bench.pointerAt && afterPaint(bench.pointerAt, bench.clicked), true);
}

/** Runs in the page: pastes `text` into the visible panel's first editable text area. */
function paste(text) {
  const panel = document.querySelector('[role="tabpanel"]:not([hidden])');
  // The first editable text area, or the first text field in a tool that has no text area.
  const editable = (field) => !field.readOnly && !field.disabled && field.getClientRects().length > 0;
  const input = [...panel.querySelectorAll('textarea')].find(editable) ?? [...panel.querySelectorAll('input[type="text"], input:not([type])')].find(editable);
  window.__bench.input = input;
  input.focus();
  input.select();
  const start = performance.now();
  const data = new DataTransfer();
  data.setData('text/plain', text);
  const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
  if (input.dispatchEvent(event)) {
    // Nothing took the paste itself: replace the selection (all of it) as the browser would.
    Object.getOwnPropertyDescriptor(Object.getPrototypeOf(input), 'value').set.call(input, text);
    input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
  }
  return start;
}

/**
 * Runs in the page: waits until nothing changed for `settleMs` of time in which timers ran on
 * time (a blocked stretch counts as busy, not quiet). Resolves to the last change after `since`.
 */
function settle({ since, settleMs, giveUpMs }) {
  const bench = window.__bench;
  return new Promise((done) => {
    let quiet = 0;
    let previous = performance.now();
    let seen = bench.lastChange;
    const poll = () => {
      const now = performance.now();
      quiet = bench.lastChange !== seen ? 0 : quiet + Math.min(now - previous, 100);
      seen = bench.lastChange;
      previous = now;
      const cut = now - since > giveUpMs;
      if (quiet >= settleMs || cut) {
        // The last long task's entry arrives after the task: let it in before reading.
        setTimeout(() => done({ settled: bench.lastChange > since ? bench.lastChange - since : null, cut }), 100);
      } else setTimeout(poll, 50);
    };
    setTimeout(poll, 50);
  });
}

async function heapUsed(session) {
  await session.send('HeapProfiler.collectGarbage');
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'JSHeapUsedSize').value;
}

/** The resident memory of every renderer process, in bytes (one page is open at a time). */
async function renderersResident(browserSession) {
  const { processInfo } = await browserSession.send('SystemInfo.getProcessInfo');
  let total = 0;
  for (const process of processInfo.filter((info) => info.type === 'renderer')) {
    const status = await readFile(`/proc/${process.id}/status`, 'utf8').catch(() => '');
    total += Number(status.match(/VmRSS:\s+(\d+)/)?.[1] ?? 0) * 1024;
  }
  return total;
}

/** Waits for the page to record the answer to the event just sent; null when none came within 20 s. */
async function answer(page, list) {
  const came = await page
    .waitForFunction((name) => window.__bench[name].length > 0, list, { timeout: 20_000 })
    .then(() => true, () => false);
  return came ? page.evaluate((name) => window.__bench[name][0], list) : null;
}

async function measure(browser, browserSession, tool, megabytes) {
  const text = documentFor(tool.id, megabytes * 1_000_000);
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  await page.addInitScript(instrument);
  try {
    await page.goto(`http://127.0.0.1:${port}/`);
    const header = page.getByRole('button', { name: tool.category, exact: true });
    if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
    await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: tool.name, exact: true }).click();
    const panel = page.getByRole('tabpanel', { name: tool.name });
    await panel.locator('textarea, input[type="text"], input:not([type])').first().waitFor({ timeout: 20_000 });
    await page.evaluate(() => new Promise((done) => setTimeout(done, 500))); // the view's own start
    const heapBefore = await heapUsed(session);
    const residentBefore = await renderersResident(browserSession);
    const start = await page.evaluate(paste, text);
    const shown = await page.evaluate(settle, { since: start, settleMs: SETTLE_MS, giveUpMs: GIVE_UP_MS });
    const heapAfter = await heapUsed(session);
    const residentAfter = await renderersResident(browserSession);
    // What the tool says about the input itself, before the typed character changes it.
    const alert = await panel.getByRole('alert').first().textContent({ timeout: 100 }).catch(() => null);
    // A tool may show a long input read-only: then there is nothing to type into.
    const editable = await page.evaluate(() => {
      const focused = document.activeElement;
      return (focused instanceof HTMLTextAreaElement || focused instanceof HTMLInputElement) && !focused.readOnly && !focused.disabled && focused.getClientRects().length > 0;
    });
    if (editable) await page.keyboard.press('x');
    const typing = editable ? await answer(page, 'typed') : 'read-only';
    const typedAt = await page.evaluate(() => performance.now());
    const retyped = await page.evaluate(settle, { since: typedAt, settleMs: SETTLE_MS, giveUpMs: GIVE_UP_MS });
    // The task that runs the paste itself starts just before it is timed: count every task still running at the paste.
    const longest = await page.evaluate((from) => Math.max(0, ...window.__bench.tasks.filter((t) => t.start + t.duration >= from).map((t) => t.duration)), start);
    const clear = panel.getByRole('button', { name: 'Clear', exact: true }).first();
    let clearing = null;
    if ((await clear.count()) && (await clear.isEnabled())) {
      await clear.click();
      clearing = await answer(page, 'clicked');
    }
    const bytes = megabytes * 1_000_000;
    return {
      ...shown,
      cut: shown.cut || retyped.cut,
      longest,
      typing,
      clearing,
      heap: (heapAfter - heapBefore) / bytes,
      resident: (residentAfter - residentBefore) / bytes,
      alert: alert?.trim().replace(/\s+/g, ' ').slice(0, 70) || null,
    };
  } catch (error) {
    return { failed: String(error.message ?? error).split('\n')[0] };
  } finally {
    await page.close();
  }
}

const server = await preview({
  configFile: resolve(repositoryRoot, 'vite.config.ts'),
  logLevel: 'error',
  preview: { port, strictPort: true },
});
const browser = await launchChromium();
const browserSession = await browser.newBrowserCDPSession();
const rows = [];
try {
  for (const tool of tools) {
    for (const megabytes of sizes) {
      const row = { tool: tool.id, megabytes, ...(await measure(browser, browserSession, tool, megabytes)) };
      rows.push(row);
      console.error(`${tool.id} ${megabytes} MB: ${JSON.stringify(row)}`);
    }
  }
} finally {
  await browser.close();
  await new Promise((done) => server.httpServer.close(done));
}

const ms = (value) => (value === null || value === undefined ? '–' : `${Math.round(value)}`);
const worst = (row) => (row.failed ? Infinity : Math.max(row.longest, Number(row.typing) || 0, row.clearing ?? 0));
rows.sort((a, b) => worst(b) - worst(a));
console.log('| tool | input | panel settled (ms) | longest task (ms) | typing answers (ms) | Clear answers (ms) | JS heap added / input | renderer memory added / input | alert shown |');
console.log('|---|---|---|---|---|---|---|---|---|');
for (const row of rows) {
  if (row.failed) {
    console.log(`| ${row.tool} | ${row.megabytes} MB | failed: ${row.failed} | | | | | | |`);
    continue;
  }
  const result = `${row.settled === null ? 'no change' : ms(row.settled)}${row.cut ? ' (still changing at 60 s)' : ''}`;
  console.log(
    `| ${row.tool} | ${row.megabytes} MB | ${result} | ${ms(row.longest)} | ${row.typing === null ? 'none in 20 s' : row.typing === 'read-only' ? 'input read-only' : ms(row.typing)} | ${ms(row.clearing)} | ${row.heap.toFixed(1)}× | ${row.resident.toFixed(1)}× | ${row.alert ?? ''} |`,
  );
}
