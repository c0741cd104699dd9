// The Compression tool's inflater (the engine's DecompressionStream fed in slices under
// the 50 MB budget) in headless Chromium, side by side in one page:
//  1. a GZIP stream of a log-like text that inflates to exactly 50 MB: the tool's
//     `inflate` against fflate's gunzipSync, both checked to give the same bytes first;
//     medians of BRAMBIX_BENCH_RUNS runs, with the page's longest task while `inflate` runs.
//  2. a 1 MB GZIP stream of zeros that would inflate to 1 GB: the time until `inflate`
//     stops at the budget, and the renderer processes' peak resident memory meanwhile
//     (sampled from /proc every 20 ms): its growth over the figure before.
//   node bench/compression_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4331 and the next).
import { createGzip } from 'node:zlib';
import { launchChromium, rendererMemory, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4331);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 5);
const LIMIT = 52_428_800;
const ms = (value) => `${value.toFixed(0)} ms`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** 1 GiB of zeros through a streaming gzip: about a megabyte. */
function zeroBomb() {
  return new Promise((resolve, reject) => {
    const gzip = createGzip({ level: 9 });
    const parts = [];
    gzip.on('data', (part) => parts.push(part));
    gzip.on('end', () => resolve(Buffer.concat(parts)));
    gzip.on('error', reject);
    const zeros = Buffer.alloc(1 << 20);
    let left = 1024;
    const write = () => {
      while (left > 0) {
        left--;
        if (!gzip.write(zeros)) return gzip.once('drain', write);
      }
      gzip.end();
    };
    write();
  });
}

const servers = await serveInterface({ previewPort, devPort: previewPort + 1 });
try {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${previewPort + 1}/`);

  const fifty = await page.evaluate(
    async ({ root, runs, limit }) => {
      const { inflate, deflate } = await import(`/@fs${root}/ui/tools/compression/streams.ts`);
      const { gunzipSync } = await import(`/@fs${root}/node_modules/fflate/esm/browser.js`);
      const levels = ['INFO', 'WARN', 'DEBUG', 'ERROR'];
      const lines = [];
      let length = 0;
      for (let i = 0; length < limit; i++) {
        const line = `2024-01-${String((i % 28) + 1).padStart(2, '0')}T00:${String(i % 60).padStart(2, '0')}:00Z ${levels[i % 4]} request id=${((i * 2654435761) >>> 0).toString(16)} path=/api/v1/items/${(i * 7919) % 99999} took=${(i * 31) % 2000}ms\n`;
        lines.push(line);
        length += line.length;
      }
      const plain = new TextEncoder().encode(lines.join('')).subarray(0, limit);
      const packed = await deflate(plain, 'gzip');
      const ours = await inflate(packed, 'gzip');
      const theirs = gunzipSync(packed);
      const same = ours.ok && ours.output.length === limit && theirs.length === limit && ours.output.every((byte, i) => byte === theirs[i]);
      if (!same) throw new Error('The two inflaters disagree');
      const tasks = [];
      new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({ type: 'longtask' });
      const settle = () => new Promise((resolve) => setTimeout(resolve, 100));
      const streamed = [];
      const reference = [];
      const longest = [];
      for (let run = 0; run < runs; run++) {
        let start = performance.now();
        gunzipSync(packed);
        reference.push(performance.now() - start);
        await settle();
        start = performance.now();
        await inflate(packed, 'gzip');
        const end = performance.now();
        streamed.push(end - start);
        await settle();
        longest.push(Math.max(0, ...tasks.filter((t) => t.start >= start && t.start < end).map((t) => t.duration)));
      }
      return { packed: packed.length, streamed, reference, longest };
    },
    { root, runs: RUNS, limit: LIMIT },
  );
  const ours = median(fifty.streamed);
  const theirs = median(fifty.reference);
  console.log(`a ${(fifty.packed / 1e6).toFixed(1)} MB GZIP stream inflating to 50 MB (52,428,800 bytes); medians of ${RUNS} runs:`);
  console.log(`  fflate gunzipSync: ${ms(theirs)}`);
  console.log(`  the tool's inflate (DecompressionStream, 4 KiB slices, budget): ${ms(ours)}  (${(theirs / ours).toFixed(2)}x faster; target at least 2x)`);
  console.log(`  longest page task while inflate runs: ${ms(Math.max(...fifty.longest))} (target at most 100 ms)`);

  // A fresh page; the figure that counts is the growth while the bomb inflates (each renderer's
  // resident size also counts the pages it shares with the others).
  await page.close();
  const fresh = await (await browser.newContext()).newPage();
  await fresh.goto(`http://127.0.0.1:${previewPort + 1}/`);
  await fresh.evaluate(async (root) => await import(`/@fs${root}/ui/tools/compression/streams.ts`), root);
  const bomb = await zeroBomb();
  const before = rendererMemory();
  let peak = before;
  const sampler = setInterval(() => (peak = Math.max(peak, rendererMemory())), 20);
  const stopped = await fresh.evaluate(
    async ({ root, base64 }) => {
      const { inflate } = await import(`/@fs${root}/ui/tools/compression/streams.ts`);
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const start = performance.now();
      const outcome = await inflate(bytes, 'gzip');
      return { ms: performance.now() - start, tooLarge: !outcome.ok && outcome.tooLarge };
    },
    { root, base64: bomb.toString('base64') },
  );
  clearInterval(sampler);
  peak = Math.max(peak, rendererMemory());
  if (!stopped.tooLarge) throw new Error('The 1 GB stream was not stopped at the budget');
  const mb = (bytes) => `${(bytes / 1048576).toFixed(0)} MB`;
  console.log(`a ${(bomb.length / 1e6).toFixed(2)} MB GZIP stream of 1 GiB of zeros:`);
  console.log(`  stopped at the budget after ${ms(stopped.ms)} (target within 2 s)`);
  console.log(`  renderer memory: ${mb(before)} before, peak ${mb(peak)} (${mb(peak - before)} more while inflating; target under 200 MB)`);
  await browser.close();
} finally {
  await servers.close();
}
