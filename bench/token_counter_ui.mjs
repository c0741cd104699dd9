// The Token Counter in headless Chromium, on one generated text (10 MB by default: English
// prose, code, a log with keys and addresses, some CJK, accents and emoji, in lines):
//  1. side by side in one page: gpt-tokenizer's own count of the whole text in one call (the
//     floor) against countTextTokens, both checked to give the same count first, with the
//     page's longest task while countTextTokens runs; then a count cancelled part way, timing
//     from the cancel to the count's end (it must end within one chunk). Medians of
//     BRAMBIX_BENCH_RUNS runs.
//  2. the text put into the built view's input: time to the status line's count and the page's
//     long tasks meanwhile.
//   node bench/token_counter_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_MB sets the size; BRAMBIX_BENCH_PORT moves the two ports (default 4325 and the
// next); BRAMBIX_BENCH_VIEW=0 skips the second part.
import { launchChromium, pasteIntoView, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4325);
const devPort = previewPort + 1;
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 10);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);

// Runs in the page: the same text for both parts.
function makeText(megabytes) {
  const pieces = [
    'The quick brown fox jumps over the lazy dog, and then it sleeps until the evening.\n',
    'function total(items) {\n  return items.reduce((sum, item) => sum + item.price * item.count, 0);\n}\n',
    '2026-03-14T09:26:53Z INFO user=alice@example.com ip=10.0.12.7 key=sk_live_4eC39HqLyjWDarjtT1zdp7dc path=/api/v1/orders\n',
    '    // TODO: handle the <|endoftext|> marker in prompts\n',
    'Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e, na\u00efve r\u00e9sum\u00e9 \ud83d\udc4d\ud83c\udffd\n',
    '\u6211\u80fd\u541e\u4e0b\u73bb\u7483\u800c\u4e0d\u4f24\u8eab\u4f53\u3002\u4eca\u65e5\u306f\u826f\u3044\u5929\u6c17\u3067\u3059\u3002\n',
    '\n',
  ];
  const out = [];
  let length = 0;
  for (let i = 0; length < megabytes * 1e6; i++) {
    const piece = pieces[i % pieces.length];
    out.push(piece);
    length += piece.length;
  }
  return out.join('');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

const servers = await serveInterface({ previewPort, devPort });
try {
  const browser = await launchChromium();
  await measureFunctions(browser);
  if (process.env.BRAMBIX_BENCH_VIEW !== '0') await measureView(browser);
  await browser.close();
} finally {
  await servers.close();
}

async function measureFunctions(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/`);
  const figures = await page.evaluate(
    async ({ root, megabytes, runs, makeTextSource }) => {
      const { countTextTokens, CHUNK_SIZE } = await import(`/@fs${root}/ui/lib/tokens/index.ts`);
      const library = await import(`/@fs${root}/node_modules/gpt-tokenizer/esm/encoding/o200k_base.js`);
      const text = new Function(`return (${makeTextSource})`)()(megabytes);
      const tasks = [];
      new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({ type: 'longtask' });
      const settle = () => new Promise((resolve) => setTimeout(resolve, 100));
      const plain = { disallowedSpecial: new Set() };
      const floor = () => library.countTokens(text, plain);
      const chunked = async () => {
        const outcome = await countTextTokens(text);
        if (!outcome.ok) throw new Error(outcome.message);
        return outcome.result.count;
      };
      // Both must agree before either is timed (this also loads and warms the tokenizer).
      const reference = floor();
      const checked = await chunked();
      if (checked !== reference) throw new Error(`Counts differ: ${reference} against ${checked}`);
      const floors = [];
      const counts = [];
      const longest = [];
      for (let run = 0; run < runs; run++) {
        let start = performance.now();
        floor();
        floors.push(performance.now() - start);
        await settle();
        start = performance.now();
        await chunked();
        const end = performance.now();
        counts.push(end - start);
        await settle();
        longest.push(Math.max(0, ...tasks.filter((t) => t.start >= start && t.start < end).map((t) => t.duration)));
      }
      // A newer text cancels the running count: time from the cancel to the count's end.
      const stops = [];
      for (let run = 0; run < runs; run++) {
        const controller = new AbortController();
        const running = countTextTokens(text, { signal: controller.signal });
        // Half way through a count, so that small texts are caught running too.
        await new Promise((resolve) => setTimeout(resolve, Math.min(...counts) / 2));
        const cancelled = performance.now();
        controller.abort();
        const outcome = await running;
        if (outcome.ok) throw new Error('The count was not cancelled');
        stops.push(performance.now() - cancelled);
      }
      // One chunk's encoding, for comparison with the cancel time.
      const chunk = text.slice(0, CHUNK_SIZE);
      let start = performance.now();
      library.countTokens(chunk, plain);
      const oneChunk = performance.now() - start;
      return { characters: text.length, tokens: reference, floors, counts, longest, stops, oneChunk };
    },
    { root, megabytes: MEGABYTES, runs: RUNS, makeTextSource: makeText.toString() },
  );
  await page.close();
  const floor = median(figures.floors);
  const count = median(figures.counts);
  console.log(`a ${(figures.characters / 1e6).toFixed(1)} M-unit text of ${figures.tokens.toLocaleString('en')} o200k tokens; medians of ${RUNS} runs:`);
  console.log(`  floor (gpt-tokenizer countTokens, whole text in one call): ${ms(floor)}`);
  console.log(`  countTextTokens (chunks of 32,768 with a yield between): ${ms(count)}  (${(count / floor).toFixed(2)}x the floor; target at most 1.25x)`);
  console.log(`  longest page task while countTextTokens runs: ${ms(Math.max(...figures.longest))} (target at most 100 ms)`);
  console.log(`  cancel to end: ${ms(median(figures.stops))} (slowest ${ms(Math.max(...figures.stops))}); one chunk's encoding ${ms(figures.oneChunk)}`);
}

async function measureView(browser) {
  const view = await browser.newPage();
  await view.goto(`http://127.0.0.1:${previewPort}/`);
  await view.getByRole('button', { name: 'AI Tools', exact: true }).click();
  await view.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'Token Counter', exact: true }).click();
  await view.getByRole('textbox', { name: 'Text' }).waitFor();
  const figures = await pasteIntoView(view, {
    makeTextSource: makeText.toString(),
    megabytes: MEGABYTES,
    statusSelector: '.workspace-status-tool',
    doneText: '(o200k)',
  });
  await view.close();
  console.log(`the same text put into the built view's input (the tokenizer loads on this first count):`);
  console.log(`  the paste itself ${ms(figures.paste)}; "${figures.status}" after ${ms(figures.done)}`);
  console.log(`  the page's long tasks after the paste: ${figures.count}, longest ${ms(figures.longest)}`);
  if (figures.count) console.log(`  (each task's start after the paste: its length) ${figures.tasks.slice(0, 20).join(', ')}`);
}
