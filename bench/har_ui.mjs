// The HAR Viewer in headless Chromium, in the built view:
//  1. a generated HAR of 50,000 entries (about 100 MB, BRAMBIX_BENCH_ENTRIES) opened as a file:
//     the time from the file chooser's change to the table on screen, beside JSON.parse of the
//     same text in the same page (both read the same entry count first, as a check);
//  2. scrolling the table and pressing Down 300 times: every main-thread task over 50 ms
//     (PerformanceObserver 'longtask'; none means no task over 50 ms).
//   node bench/har_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4307 and the next).
import { launchChromium, openToolWatchingTasks, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4307);
const entries = Number(process.env.BRAMBIX_BENCH_ENTRIES ?? 50_000);
const runs = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);

// Runs in the page: an archive whose entries look like a browser's (headers, cookies, a body).
function makeHar(count) {
  const body = JSON.stringify({ items: Array.from({ length: 12 }, (_, i) => ({ id: i, name: `item ${i}`, price: i * 1.25 })) });
  const list = [];
  for (let i = 0; i < count; i++) {
    list.push({
      startedDateTime: new Date(Date.UTC(2024, 0, 1) + i * 7).toISOString(),
      time: 20 + (i % 97),
      _resourceType: i % 5 === 0 ? 'script' : 'fetch',
      request: {
        method: i % 3 === 0 ? 'POST' : 'GET',
        url: `https://api.example.com/v1/items/${i}?page=${i % 10}&q=search+term`,
        httpVersion: 'HTTP/2',
        headers: Array.from({ length: 10 }, (_, h) => ({ name: `X-Header-${h}`, value: `value ${h} for request ${i}` })),
        queryString: [{ name: 'page', value: String(i % 10) }],
        cookies: [{ name: 'sid', value: `s${i}` }],
        headersSize: -1,
        bodySize: 0,
      },
      response: {
        status: i % 50 === 0 ? 404 : 200,
        statusText: 'OK',
        httpVersion: 'HTTP/2',
        headers: Array.from({ length: 8 }, (_, h) => ({ name: `Y-Header-${h}`, value: `response ${h} ${i}` })),
        cookies: [],
        content: { size: body.length, mimeType: 'application/json', text: body },
        redirectURL: '',
        headersSize: -1,
        bodySize: body.length,
        _transferSize: body.length + 300,
      },
      cache: {},
      timings: { blocked: 1, dns: -1, connect: -1, ssl: -1, send: 0.2, wait: 15, receive: 4 },
    });
  }
  return JSON.stringify({ log: { version: '1.2', creator: { name: 'bench', version: '1' }, pages: [], entries: list } });
}

const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
// gc() between the timed steps: each starts on a heap without the last run's archive.
const browser = await launchChromium({ extraArgs: ['--js-flags=--expose-gc'] });
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${port}/`, 'Network', 'HAR Viewer');
  await panel.getByRole('button', { name: 'Open file' }).waitFor();
  const megabytes = await page.evaluate(
    ({ source, count }) => {
      window.__harText = new Function(`return (${source})`)()(count);
      return window.__harText.length / 1e6;
    },
    { source: makeHar.toString(), count: entries },
  );

  const parses = [];
  const views = [];
  for (let run = 0; run < runs; run++) {
    const parse = await page.evaluate(() => {
      gc();
      const started = performance.now();
      const archive = JSON.parse(window.__harText);
      return { ms: performance.now() - started, count: archive.log.entries.length };
    });
    if (parse.count !== entries) throw new Error(`JSON.parse read ${parse.count} entries, not ${entries}`);
    parses.push(parse.ms);
    const clear = panel.getByRole('button', { name: 'Clear', exact: true });
    if (await clear.count()) await clear.click();
    const view = await page.evaluate(async (count) => {
      gc();
      const input = document.querySelector('input[type=file]');
      const transfer = new DataTransfer();
      transfer.items.add(new File([window.__harText], 'bench.har', { type: 'application/json' }));
      input.files = transfer.files;
      const started = performance.now();
      input.dispatchEvent(new Event('change', { bubbles: true }));
      const wanted = `Showing ${count.toLocaleString()} of ${count.toLocaleString()} requests`;
      for (;;) {
        await new Promise((done) => requestAnimationFrame(done));
        const status = document.querySelector('[role=status]')?.textContent ?? '';
        if (status.includes(wanted) && document.querySelector('tr.har-row')) break;
      }
      return performance.now() - started;
    }, entries);
    views.push(view);
  }
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  console.log(`HAR of ${entries.toLocaleString('en')} entries, ${megabytes.toFixed(1)} MB:`);
  console.log(`  JSON.parse of the text:        ${parses.map((t) => t.toFixed(0)).join(', ')} ms (median ${median(parses).toFixed(0)})`);
  console.log(`  file opened to table on screen: ${views.map((t) => t.toFixed(0)).join(', ')} ms (median ${median(views).toFixed(0)})`);
  console.log(`  ratio (medians): ${(median(views) / median(parses)).toFixed(2)}x`);
  // On a busy machine the load swings between runs; each run's parse and view are
  // taken back to back, so their ratio per run is the steadier figure.
  const perRun = views.map((view, i) => view / parses[i]);
  console.log(`  ratio per run: ${perRun.map((r) => r.toFixed(2)).join(', ')} (median ${median(perRun).toFixed(2)}x)`);

  // 2. Scrolling and arrow keys: long tasks only.
  const tasks = await page.evaluate(async () => {
    const long = [];
    new PerformanceObserver((list) => long.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
    const table = document.querySelector('.har-table-scroll');
    for (let i = 0; i < 200; i++) {
      table.scrollTop += 280;
      await new Promise((done) => requestAnimationFrame(done));
    }
    table.scrollTop = 0;
    await new Promise((done) => setTimeout(done, 100));
    return long;
  });
  await panel.locator('tr.har-row').first().click();
  await page.evaluate(() => {
    window.__keyTasks = [];
    new PerformanceObserver((list) => window.__keyTasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
  });
  for (let i = 0; i < 300; i++) await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(200);
  const keyTasks = await page.evaluate(() => window.__keyTasks);
  const over = (list) => list.filter((d) => d > 50);
  console.log(`  scrolling 200 steps: ${over(tasks).length} tasks over 50 ms (longest ${Math.max(0, ...tasks).toFixed(0)} ms)`);
  console.log(`  300 Down presses: ${over(keyTasks).length} tasks over 50 ms (longest ${Math.max(0, ...keyTasks).toFixed(0)} ms)`);
} finally {
  await browser.close();
  await servers.close();
}
