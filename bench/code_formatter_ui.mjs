// The Code Formatter in headless Chromium, in one run:
//  1. the WebAssembly minifier against the native `brambix format minify` on the same
//     20 MB script and 20 MB stylesheet (bench/code_formatter_inputs.sh): both outputs
//     checked to be the same bytes first; the page's time includes moving the text into
//     the module and the result out (the path `formatCode`'s worker takes).
//  2. the built view beautifying, then minifying, a 5 MB script put into its input as a
//     paste would: the time to the statistics and the page's long tasks meanwhile.
//   node bench/code_formatter_ui.mjs   (after bash scripts/build.sh native wasm ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4341 and the next); BRAMBIX_BENCH_RUNS (5).
import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { resolve } from 'node:path';
import { launchChromium, openToolWatchingTasks, pasteIntoView, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4341);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 5);
const wasmDir = resolve(root, 'build/wasm');
const brambix = process.env.BRAMBIX ?? resolve(root, 'build/native/brambix');
const data = resolve(root, 'build/bench-data');
const ms = (value) => `${value.toFixed(0)} ms`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

execFileSync('bash', [resolve(root, 'bench/code_formatter_inputs.sh')], { stdio: 'inherit' });
const inputs = [
  { language: 'javascript', file: resolve(data, 'minify-20mb.js') },
  { language: 'css', file: resolve(data, 'minify-20mb.css') },
];

/** The native verb's output digest and its wall times (process start and file read included). */
function native({ language, file }) {
  const times = [];
  let digest = '';
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    const done = spawnSync(brambix, ['format', 'minify', '--language', language, file], { maxBuffer: 1 << 30 });
    times.push(performance.now() - start);
    if (done.status !== 0) throw new Error(`brambix format minify failed: ${done.stderr}`);
    // The verb ends its output with a line feed; the minified text is what comes before it.
    digest = createHash('sha256').update(done.stdout.subarray(0, done.stdout.length - 1)).digest('hex');
  }
  return { digest, time: median(times) };
}

/** A self-contained maker of a script of about `megabytes` MB, run in the page. */
function makeScript(megabytes) {
  const parts = [];
  let length = 0;
  for (let i = 0; length < megabytes * 1e6; i++) {
    const part = `function handler${i}(event, options) {\n  const items = [${i}, ${i * 7 % 101}, "item-${i}"];\n  if (options && options.verbose) { console.log('event', event.type, items.length); }\n  for (let k = 0; k < items.length; k++) {\n    items[k] = typeof items[k] === 'number' ? items[k] * 2 : items[k] + '/' + k;\n  }\n  return { id: ${i}, items, when: new Date(${1700000000000 + i}) };\n}\n`;
    parts.push(part);
    length += part.length;
  }
  return parts.join('');
}

const servers = await serveInterface({ previewPort, devPort: previewPort + 1, allow: [root, wasmDir, data] });
try {
  const browser = await launchChromium();
  const page = await browser.newPage();
  const corePage = `http://127.0.0.1:${previewPort + 1}/dev/core-check.html`;
  await page.goto(corePage);
  // The first import of the formatter makes the development server bundle the beautifier
  // and reload the page; let that happen before anything is timed.
  await page.evaluate((root) => import(`/@fs${root}/ui/lib/format/formatHere.ts`).then(() => null), root).catch(() => null);
  await page.waitForTimeout(3000);
  await page.goto(corePage);
  // Served as they are: the development server would turn a script or a stylesheet into a module.
  for (const { file } of inputs) await page.route(`**/bench-input/${file.split('/').pop()}`, (route) => route.fulfill({ path: file, contentType: 'text/plain' }));
  console.log(`minifying, medians of ${RUNS} runs:`);
  for (const input of inputs) {
    const reference = native(input);
    const figures = await page.evaluate(
      async ({ root, wasmDir, file, language, runs }) => {
        const { createCoreLoader } = await import(`/@fs${root}/ui/lib/core/loadCore.ts`);
        const { formatHere } = await import(`/@fs${root}/ui/lib/format/formatHere.ts`);
        const { default: createModule } = await import(`/@fs${wasmDir}/brambix-core.mjs`);
        const loadCore = createCoreLoader(async () => createModule());
        await loadCore();
        const text = await (await fetch(`/bench-input/${file.split('/').pop()}`)).text();
        const options = { language, mode: 'minify', indent: '2', dialect: 'sql' };
        const times = [];
        let output = '';
        for (let run = 0; run < runs; run++) {
          const start = performance.now();
          const result = await formatHere(text, options, loadCore);
          times.push(performance.now() - start);
          if (!result.ok) throw new Error(result.message);
          output = result.text;
          await new Promise((settle) => setTimeout(settle, 100));
        }
        const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(output));
        const hex = [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
        return { times, digest: hex, characters: text.length };
      },
      { root, wasmDir, file: input.file, language: input.language, runs: RUNS },
    );
    if (figures.digest !== reference.digest) throw new Error(`${input.language}: the WebAssembly and native outputs differ`);
    const wasm = median(figures.times);
    console.log(
      `  ${input.language} (${(figures.characters / 1e6).toFixed(1)} M characters, same output): native ${ms(reference.time)}, WebAssembly ${ms(wasm)} = ${(wasm / reference.time).toFixed(2)}x (goal at most 3x)`,
    );
  }
  await page.close();

  for (const mode of ['Beautify', 'Minify']) {
    const view = await browser.newPage();
    const panel = await openToolWatchingTasks(view, `http://127.0.0.1:${previewPort}/`, 'Development Tools', 'Code Formatter');
    await panel.getByRole('tab', { name: 'JavaScript' }).click();
    await panel.getByRole('tab', { name: mode }).click();
    await panel.getByRole('textbox', { name: 'JavaScript input' }).waitFor();
    const figures = await pasteIntoView(view, {
      makeTextSource: makeScript.toString(),
      megabytes: 5,
      statusSelector: '[role="status"]',
      doneText: ' out',
    });
    await view.close();
    console.log(`the view, ${mode.toLowerCase()} a 5 MB script put into its input:`);
    console.log(`  the paste ${ms(figures.paste)}; statistics shown after ${ms(figures.done)} (${figures.status})`);
    console.log(`  the page's long tasks after the paste: ${figures.count}, longest ${ms(figures.longest)} (goal under 100 ms)`);
    if (figures.count) console.log(`  (each task's start after the paste: its length) ${figures.tasks.join(', ')}`);
  }
  await browser.close();
} finally {
  await servers.close();
}
