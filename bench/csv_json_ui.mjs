// CSV to JSON in headless Chromium, side by side in one page of the built interface:
//  1. the view converting a 20 MB CSV put into its input as a paste would (the core in
//     the tool's worker, since the input is past the worker threshold): the time until
//     the counts show, and the page's long tasks meanwhile; first with the worker still
//     to start (it loads and compiles the core), then again with the worker running;
//  2. papaparse (header rows) + JSON.stringify(…, null, 2) on the same text in the same
//     page, the reference.
//   node bench/csv_json_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4421 and the next); BRAMBIX_BENCH_RUNS (3).
import { resolve } from 'node:path';
import { launchChromium, openToolWatchingTasks, pasteIntoView, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4421);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);
const MEGABYTES = 20;
const ms = (value) => `${value.toFixed(0)} ms`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** A self-contained maker of a CSV of about `megabytes` MB: a header and 6 columns. */
function makeCsv(megabytes) {
  const lines = ['id,name,email,city,amount,note'];
  let length = lines[0].length;
  for (let i = 0; length < megabytes * 1e6; i++) {
    const line = `${i},User ${i},user${i}@example.com,${i % 3 ? 'Berlin' : '"Köln, DE"'},${(i * 7.31) % 1000},"said ""hi"" ${i % 17}"`;
    lines.push(line);
    length += line.length + 1;
  }
  return lines.join('\n');
}

const servers = await serveInterface({ previewPort, devPort: previewPort + 1 });
try {
  const browser = await launchChromium();
  const view = [];
  const warm = [];
  const reference = [];
  for (let run = 0; run < RUNS; run++) {
    const page = await browser.newPage();
    const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${previewPort}/`, 'Converters', 'CSV to JSON');
    await panel.getByRole('textbox', { name: 'CSV input' }).waitFor();
    const figures = await pasteIntoView(page, { makeTextSource: makeCsv.toString(), megabytes: MEGABYTES, statusSelector: '.workspace-status', doneText: 'rows ·' });
    view.push(figures);
    // The same paste again into the emptied input: the worker is running now.
    await panel.getByRole('button', { name: 'Clear' }).click();
    await panel.getByText('JSON appears here').waitFor();
    warm.push(await pasteIntoView(page, { makeTextSource: makeCsv.toString(), megabytes: MEGABYTES, statusSelector: '.workspace-status', doneText: 'rows ·' }));
    await page.addScriptTag({ path: resolve(root, 'node_modules/papaparse/papaparse.min.js') });
    reference.push(
      await page.evaluate(
        ({ makeTextSource, megabytes }) => {
          const text = new Function(`return (${makeTextSource})`)()(megabytes);
          const start = performance.now();
          const parsed = window.Papa.parse(text, { header: true, skipEmptyLines: true });
          const json = JSON.stringify(parsed.data, null, 2);
          return { time: performance.now() - start, rows: parsed.data.length, characters: json.length };
        },
        { makeTextSource: makeCsv.toString(), megabytes: MEGABYTES },
      ),
    );
    await page.close();
  }
  await browser.close();
  const viewTime = median(view.map((f) => f.done));
  const warmTime = median(warm.map((f) => f.done));
  const referenceTime = median(reference.map((f) => f.time));
  console.log(`CSV to JSON, a ${MEGABYTES} MB CSV, medians of ${RUNS} runs in one browser:`);
  console.log(`  the view (paste to counts shown), worker to start: ${ms(viewTime)} (${view[0].status.split('UTF-8')[0]})`);
  console.log(`  the view, worker running: ${ms(warmTime)}`);
  console.log(`  (the paste itself, setting the text area: ${view.map((f) => ms(f.paste)).join(", ")} first; ${warm.map((f) => ms(f.paste)).join(", ")} running)`);
  console.log(`  papaparse + JSON.stringify(…, null, 2): ${ms(referenceTime)} (${reference[0].rows} rows)`);
  console.log(`  view / reference = ${(viewTime / referenceTime).toFixed(2)} first, ${(warmTime / referenceTime).toFixed(2)} running (goal at most 1)`);
  const longest = Math.max(...view.map((f) => f.longest), ...warm.map((f) => f.longest));
  console.log(`  the page's long tasks after the paste: longest ${ms(longest)} over the runs (goal under 100 ms)`);
  for (const f of [...view, ...warm]) if (f.count) console.log(`    ${f.tasks.join(', ')}`);
} finally {
  await servers.close();
}
