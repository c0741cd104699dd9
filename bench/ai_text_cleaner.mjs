// The AI Text Cleaner on large texts in headless Chromium. There is no reference
// program for these rules, so it reports times and checks that none is quadratic:
// clean() at 2.5, 5 and 10 MB of chat-like text (defaults, and every option on),
// two texts made to stress single steps (one 10 MB line full of markers, and lines
// of nested Markdown marks), then the built view with a pasted 10 MB text: the time
// to the result on screen and the page's longest main-thread task meanwhile.
//   node bench/ai_text_cleaner.mjs    (after bash scripts/build.sh wasm ui)
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, openToolWatchingTasks, repositoryRoot, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4311);
const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();

// Runs in the page: a chat answer with every kind of thing the steps remove.
function chatText(bytes) {
  const paragraph =
    '## Findings\n\nThe \u201cservice\u201d is **fast**\u200b and *stable* \u2014 see [the docs](https://x.io)[1][2].\u00a0It scales\u2026 ' +
    ':contentReference[oaicite:3]{index=3} more\u30104\u2020source\u3011 text.   \n- item `arr[1] = x` and 1\u20132 ok \ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67\n\n\n\n';
  return paragraph.repeat(Math.ceil(bytes / paragraph.length)).slice(0, bytes);
}

try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port + 1}/`);
  // BRAMBIX_BENCH_ONLY=view measures the view alone.
  const results = process.env.BRAMBIX_BENCH_ONLY === 'view' ? [] : await page.evaluate(
    async ({ chatSource }) => {
      const { clean } = await import('/tools/ai-text-cleaner/clean.ts');
      const { DEFAULT_OPTIONS } = await import('/tools/ai-text-cleaner/options.ts');
      const chatText = new Function(`return ${chatSource}`)();
      const all = { ...DEFAULT_OPTIONS, dashes: true, markdown: true, markdownLists: true };
      const best = (text, options) => {
        let ms = Infinity;
        let result;
        for (let run = 0; run < 3; run++) {
          const start = performance.now();
          result = clean(text, options);
          ms = Math.min(ms, performance.now() - start);
        }
        // A second pass must change nothing, at any size.
        if (clean(result.output, options).total !== 0) throw new Error('A second pass changed the text');
        return { ms: Math.round(ms), total: result.total };
      };
      const rows = [];
      for (const megabytes of [2.5, 5, 10]) {
        const text = chatText(megabytes * 1_000_000);
        rows.push({ text: `chat ${megabytes} MB`, defaults: best(text, DEFAULT_OPTIONS), everything: best(text, all) });
      }
      const oneLine = 'word [1] blue.[2][3] x_[4] **b** \u2014 '.repeat(300_000);
      rows.push({ text: `one line, ${(oneLine.length / 1e6).toFixed(1)} MB`, defaults: best(oneLine, DEFAULT_OPTIONS), everything: best(oneLine, all) });
      const nested = '# # # # > > - - **a** [b](c)[1]\n'.repeat(300_000);
      rows.push({ text: `nested marks, ${(nested.length / 1e6).toFixed(1)} MB`, defaults: best(nested, DEFAULT_OPTIONS), everything: best(nested, all) });
      return rows;
    },
    { chatSource: chatText.toString() },
  );
  for (const row of results) {
    console.log(
      `${row.text.padEnd(24)} defaults ${String(row.defaults.ms).padStart(6)} ms (${row.defaults.total.toLocaleString()} changes)` +
        `   every option ${String(row.everything.ms).padStart(6)} ms (${row.everything.total.toLocaleString()} changes)`,
    );
  }

  // The view: the text goes in as a paste would; the worker cleans it.
  if (!existsSync(resolve(repositoryRoot, 'build/ui/index.html'))) throw new Error('Build the interface first: bash scripts/build.sh wasm ui');
  const viewPage = await browser.newPage();
  const panel = await openToolWatchingTasks(viewPage, `http://127.0.0.1:${port}/`, 'AI Tools', 'AI Text Cleaner');
  const megabytes = Number(process.env.BRAMBIX_BENCH_VIEW_MB ?? 10);
  const text = chatText(megabytes * 1_000_000);
  await viewPage.evaluate(() => (window.__longTasks.length = 0));
  const started = Date.now();
  await panel.getByRole('textbox', { name: 'Text', exact: true }).evaluate((field, value) => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, value);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
  await viewPage.waitForFunction(() => /characters · /.test(document.querySelector('.workspace-status-tool')?.textContent ?? ''), null, {
    timeout: 0,
    polling: 50,
  });
  const ms = Date.now() - started;
  const tasks = await viewPage.evaluate(() => window.__longTasks);
  const status = await viewPage.evaluate(() => document.querySelector('.workspace-status-tool')?.textContent);
  console.log(`view, ${megabytes} MB pasted: ${ms} ms to "${status}"; longest main-thread task ${Math.round(Math.max(0, ...tasks))} ms`);
} finally {
  await browser.close();
  await servers.close();
}
