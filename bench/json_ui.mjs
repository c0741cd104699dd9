// The JSON Viewer in headless Chromium:
//  1. reading and formatting a 50 MB document (bench/json_document.py, the same kind
//     of document as the native benchmark) through the core, along the path the view
//     takes: encode into the module, jsonRead, jsonRender, the line index of the output
//     (left in the module's memory), and the first screen of lines decoded. Against
//     JSON.parse + JSON.stringify(…, null, 2) of the same text, median of several
//     alternating runs. The same runs also time decoding the whole output into one
//     string (what copying it costs, and what the view used to do on every change),
//     and the decoded output is checked to equal the engine's;
//  2. typing into a 200,000-character document in the built view, with the page's
//     long tasks and the keystrokes' input-to-paint times recorded;
//  3. a document of the same size generated in the built view and put into its input as a
//     paste would: the time to the output (its first screen), beside JSON.parse +
//     JSON.stringify of the same text in the same page, and the page's longest task after
//     the paste while the view reads and formats it (in its worker, so the page stays free).
//   BRAMBIX_WASM_DIR=… BRAMBIX_UI_OUT=… node bench/json_ui.mjs   (after building both)
// Ports: BRAMBIX_BENCH_PORT (default 4290) and the one after it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, repositoryRoot as root, serveInterface } from './browser.mjs';

const devPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4290);
const previewPort = devPort + 1;
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 5);
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 50);
// BRAMBIX_BENCH_TEXT picks the document's text: mixed (as generated: ASCII with some
// non-ASCII words), ascii (non-ASCII characters replaced with "?"; BRAMBIX_BENCH_ASCII=1
// as well) or wide (every letter inside a string replaced with a CJK ideograph, so most
// of the document is outside ASCII), to show what the browser's text encoder and decoder
// cost on text outside ASCII. BRAMBIX_BENCH_CORE=0 skips the core path (part 1).
const TEXT = process.env.BRAMBIX_BENCH_ASCII === '1' ? 'ascii' : (process.env.BRAMBIX_BENCH_TEXT ?? 'mixed');
if (!['mixed', 'ascii', 'wide'].includes(TEXT)) throw new Error(`BRAMBIX_BENCH_TEXT must be mixed, ascii or wide, not ${TEXT}`);
// A tall output pane shows about this many lines (with the lines drawn around them).
const SCREEN_LINES = 60;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const scratch = mkdtempSync(join(tmpdir(), 'brambix-json-ui-'));
const documentPath = join(scratch, 'document.json');
execFileSync('python3', [resolve(root, 'bench/json_document.py'), documentPath, String(MEGABYTES)]);
const wasmDir = process.env.BRAMBIX_WASM_DIR ? resolve(process.env.BRAMBIX_WASM_DIR) : resolve(root, 'build/wasm');
// The development server serves the glue from source; it may also read a core built outside the tree.
const servers = await serveInterface({ previewPort, devPort, allow: [root, wasmDir, scratch] });
try {
  const browser = await launchChromium();

  // 1. The core path against the engine's own JSON, on the same text.
  if (process.env.BRAMBIX_BENCH_CORE !== '0') await measureCore(browser);
  // 2. Typing into a 200,000-character document in the built view (BRAMBIX_BENCH_TYPING=0 skips it).
  if (process.env.BRAMBIX_BENCH_TYPING !== '0') await measureTyping(browser);
  // 3. A large document in the built view (BRAMBIX_BENCH_LARGE_VIEW=0 skips it).
  if (process.env.BRAMBIX_BENCH_LARGE_VIEW !== '0') await measureLargeDocument(browser);
  await browser.close();
} finally {
  await servers.close();
  rmSync(scratch, { recursive: true, force: true });
}

async function measureCore(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/dev/core-check.html`);
  const core = await page.evaluate(
    async ({ root, wasmDir, runs, documentPath, kind, screenLines }) => {
      const { createCoreLoader } = await import(`/@fs${root}/ui/lib/core/loadCore.ts`);
      const { jsonCore } = await import(`/@fs${root}/ui/tools/json-viewer/jsonCore.ts`);
      const { decodeAll, decodeLine, indexedLines, lineCount } = await import(`/@fs${root}/ui/tools/json-viewer/utf8Lines.ts`);
      // The module held here as well, to read its memory's size.
      const { default: createModule } = await import(`/@fs${wasmDir}/brambix-core.mjs`);
      const module = await createModule();
      const json = jsonCore(await createCoreLoader(async () => module)());
      const fetched = await (await fetch(`/@fs${documentPath}`)).text();
      // Inside strings only (escapes kept), so the document stays the same JSON.
      const wide = (json) =>
        json.replace(/"(?:[^"\\]|\\.)*"/g, (string) =>
          string.replace(/\\u[0-9a-fA-F]{4}|\\.|[a-zA-Z]/g, (part) => (part.length > 1 ? part : String.fromCharCode(0x4e00 + part.charCodeAt(0)))),
        );
      const text = kind === 'ascii' ? fetched.replace(/[^\x00-\x7f]/g, '?') : kind === 'wide' ? wide(fetched) : fetched;
      const engine = () => JSON.stringify(JSON.parse(text), null, 2);
      const stages = { read: [], render: [], index: [], screen: [], decodeAll: [] };
      // The view's path; answers the output's lines and how long each step took.
      const viaCore = () => {
        const start = performance.now();
        const read = json.read(text);
        const readEnd = performance.now();
        if (!read.ok) throw new Error('the core did not read the document');
        try {
          const rendered = json.render(read.doc, 'format', '  ', '');
          if (!rendered.ok) throw new Error('the core did not format the document');
          const output = { held: rendered.held, lines: indexedLines(rendered.held) };
          const renderEnd = performance.now();
          const shown = [];
          for (let i = 0; i < Math.min(screenLines, lineCount(output.lines)); i++) shown.push(decodeLine(output.lines, i, 100_000).text);
          const end = performance.now();
          return { output, lines: output.lines, shown, times: { read: readEnd - start, render: renderEnd - readEnd, screen: end - renderEnd, total: end - start } };
        } finally {
          json.release(read.doc);
        }
      };
      const time = (run) => {
        const start = performance.now();
        run();
        return performance.now() - start;
      };
      // Warm-up, and the check that both give the same text.
      const expected = engine();
      const first = viaCore();
      const memory = module.HEAPU8.length;
      const same = decodeAll(first.lines) === expected && first.shown.join('\n') === expected.split('\n', screenLines).join('\n');
      const outputBytes = first.lines.bytes.length;
      const lineTotal = lineCount(first.lines);
      first.output.held.release();
      const engineTimes = [];
      const viewTimes = [];
      const wholeTimes = [];
      for (let i = 0; i < runs; i++) {
        engineTimes.push(time(engine));
        const { output, lines, times } = viaCore();
        // Apart from the view's path: reading the core's line index alone again, and the whole output decoded.
        const index = time(() => indexedLines(output.held));
        const whole = time(() => decodeAll(lines));
        output.held.release();
        viewTimes.push(times.total);
        wholeTimes.push(times.read + times.render - index + whole); // the old path: no index
        stages.read.push(times.read);
        stages.render.push(times.render - index);
        stages.index.push(index);
        stages.screen.push(times.screen);
        stages.decodeAll.push(whole);
      }
      return { characters: text.length, inputBytes: new TextEncoder().encode(text).length, memory, outputBytes, lines: lineTotal, same, engineTimes, viewTimes, wholeTimes, stages };
    },
    { root, wasmDir, runs: RUNS, documentPath, kind: TEXT, screenLines: SCREEN_LINES },
  );
  await page.close();
  const engineMedian = median(core.engineTimes);
  const viewMedian = median(core.viewTimes);
  const wholeMedian = median(core.wholeTimes);
  const list = (times) => times.map((t) => t.toFixed(0)).join(', ');
  const stage = (name) => median(core.stages[name]).toFixed(0);
  const mb = (core.characters / 1e6).toFixed(1);
  console.log(`format a ${mb} M-character document (${TEXT}) into ${(core.outputBytes / 1e6).toFixed(1)} MB, ${core.lines.toLocaleString('en')} lines (${RUNS} runs, medians):`);
  console.log(`  JSON.parse + JSON.stringify(…, null, 2):        ${engineMedian.toFixed(0)} ms (${list(core.engineTimes)})`);
  console.log(`  core, the view's path (first ${SCREEN_LINES} lines decoded): ${viewMedian.toFixed(0)} ms (${list(core.viewTimes)})`);
  console.log(`    encode + jsonRead ${stage('read')} ms, jsonRender ${stage('render')} ms, line index ${stage('index')} ms, first screen ${stage('screen')} ms`);
  console.log(`  core, with the whole output decoded instead:    ${wholeMedian.toFixed(0)} ms (${list(core.wholeTimes)}); decoding alone ${stage('decodeAll')} ms`);
  console.log(
    `  module memory after the first read and format: ${(core.memory / 2 ** 20).toFixed(0)} MiB, ${(core.memory / core.inputBytes).toFixed(2)}x the document's ${(core.inputBytes / 2 ** 20).toFixed(0)} MiB of UTF-8 (target under 3x)`,
  );
  console.log(`  ratio, view's path ${(engineMedian / viewMedian).toFixed(2)}x (target at least 2x); whole output decoded ${(engineMedian / wholeMedian).toFixed(2)}x (target at least 1.5x); outputs equal: ${core.same}`);
}

async function measureTyping(browser) {
  const view = await browser.newPage();
  await view.goto(`http://127.0.0.1:${previewPort}/`);
  await view.getByRole('button', { name: 'Development Tools', exact: true }).click();
  await view.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'JSON Viewer', exact: true }).click();
  const input = view.getByRole('textbox', { name: 'JSON Input' });
  await input.waitFor();
  // Just under the 200,000 characters up to which every keystroke reads the input again.
  const documentText = await view.evaluate(() => {
    const rows = [];
    let text = '';
    for (let i = 0; ; i++) {
      rows.push(JSON.stringify({ id: i, name: `item ${i}`, tags: ['a', 'b'], price: i / 4, on: i % 2 === 0 }));
      const longer = `{"note": "type here: ", "rows": [\n${rows.join(',\n')}\n]}`;
      if (longer.length > 199_950) return text;
      text = longer;
    }
  });
  // Set as a paste would, in one change (typing it in would take minutes).
  await input.evaluate((element, text) => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(element, text);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  }, documentText);
  await view.getByText('Valid JSON').waitFor();
  const at = documentText.indexOf('here: ') + 6;
  await input.evaluate((element, at) => {
    element.focus();
    element.setSelectionRange(at, at);
    window.__tasks = [];
    window.__events = [];
    new PerformanceObserver((list) => window.__tasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
    new PerformanceObserver((list) =>
      window.__events.push(
        ...list
          .getEntries()
          .filter((e) => e.name === 'keydown' || e.name === 'keypress' || e.name === 'input')
          .map((e) => ({ name: e.name, duration: e.duration, handling: e.processingEnd - e.processingStart })),
      ),
    ).observe({ type: 'event', durationThreshold: 16 });
    // Every keystroke's time to the frame that shows it (the event timing above only
    // reports the slow ones): from the key event to a task queued by the next animation
    // frame, which runs once that frame is produced.
    window.__paints = [];
    element.addEventListener(
      'keydown',
      (event) => {
        const at = event.timeStamp;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => window.__paints.push(performance.now() - at);
          channel.port2.postMessage(null);
        });
      },
      { capture: true },
    );
    // A known 120 ms task first, to show that the observer sees long tasks at all.
    setTimeout(() => {
      const end = performance.now() + 120;
      while (performance.now() < end);
    }, 0);
  }, at);
  await view.waitForTimeout(300);
  const calibration = await view.evaluate(() => window.__tasks.splice(0));
  const typed = 'abcdefghijklmnopqrst';
  await view.keyboard.type(typed, { delay: 60 });
  await view.waitForTimeout(500);
  const typing = await view.evaluate(() => ({ tasks: window.__tasks, events: window.__events, paints: window.__paints }));
  const finalLength = await input.evaluate((element) => element.value.length);
  await view.close();

  console.log(`typing ${typed.length} characters into a ${documentText.length.toLocaleString('en')}-character document (now ${finalLength.toLocaleString('en')}):`);
  const longest = typing.tasks.length ? Math.max(...typing.tasks) : 0;
  console.log(`  long tasks (over 50 ms): ${typing.tasks.length}, longest ${longest.toFixed(0)} ms (target: none)`);
  console.log(`    (the observer saw the 120 ms test task as: ${calibration.map((t) => `${t.toFixed(0)} ms`).join(', ') || 'nothing'})`);
  const slowest = Math.max(0, ...typing.events.map((e) => e.duration));
  const handling = Math.max(0, ...typing.events.map((e) => e.handling));
  console.log(`  key and input events slower than 16 ms to paint: ${typing.events.length}, slowest ${slowest.toFixed(0)} ms; longest handler ${handling.toFixed(0)} ms`);
  const paints = typing.paints;
  console.log(
    `  keystroke to the next frame: median ${median(paints).toFixed(1)} ms, slowest ${Math.max(...paints).toFixed(1)} ms over ${paints.length} keys (target: median under 16 ms)`,
  );
}

async function measureLargeDocument(browser) {
  const view = await browser.newPage();
  await view.goto(`http://127.0.0.1:${previewPort}/`);
  await view.getByRole('button', { name: 'Development Tools', exact: true }).click();
  await view.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'JSON Viewer', exact: true }).click();
  await view.getByRole('textbox', { name: 'JSON Input' }).waitFor();
  const figures = await view.evaluate(async (megabytes) => {
    const tasks = [];
    new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({ type: 'longtask' });
    const rows = [];
    let length = 0;
    for (let i = 0; length < megabytes * 1e6; i++) {
      const row = JSON.stringify({ id: i, name: `item ${i}`, tags: ['a', 'b'], price: i / 4, on: i % 2 === 0 });
      rows.push(row);
      length += row.length + 2;
    }
    const text = `[\n${rows.join(',\n')}\n]`;
    const input = document.querySelector('#json-viewer-input');
    const start = performance.now();
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, text);
    input.dispatchEvent(new Event('input', { bubbles: true }));
    const pasted = performance.now();
    const status = () => document.querySelector('.json-status')?.textContent ?? '';
    let working = null;
    await new Promise((resolve) => {
      const poll = () => {
        if (working === null && status().includes('Working')) working = performance.now();
        if (status().includes('Valid JSON')) resolve();
        else setTimeout(poll, 10);
      };
      poll();
    });
    const done = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 100)); // the last long task's entry
    const after = tasks.filter((task) => task.start >= pasted);
    // The engine's own reading and pretty-printing of the same text, after the view is done: the mark to meet.
    const engineStart = performance.now();
    JSON.stringify(JSON.parse(text), null, 2);
    const engine = performance.now() - engineStart;
    return {
      characters: text.length,
      paste: pasted - start,
      working: working === null ? null : working - start,
      done: done - start,
      engine,
      longest: Math.max(0, ...after.map((task) => task.duration)),
      count: after.length,
    };
  }, MEGABYTES);
  await view.close();
  console.log(`a ${(figures.characters / 1e6).toFixed(1)} MB document put into the built view's input:`);
  console.log(`  the paste itself (text area and view) ${figures.paste.toFixed(0)} ms; "Working…" shown after ${figures.working === null ? 'never' : `${figures.working.toFixed(0)} ms`}; output after ${figures.done.toFixed(0)} ms`);
  console.log(`  beside JSON.parse + JSON.stringify (two-space indent) of the same text in the page: ${figures.engine.toFixed(0)} ms (output after ${(figures.done / figures.engine).toFixed(2)}× that)`);
  console.log(`  the page's long tasks after the paste: ${figures.count}, longest ${figures.longest.toFixed(0)} ms`);
}
