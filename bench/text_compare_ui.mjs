// Text Compare's comparison in headless Chromium, in one page: two 100,000-line texts
// with 800 scattered edited lines, from the texts to line entries and the unified patch
// along the view's own path (lines interned, ids into the core, records back, texts
// built), beside npm `diff` (diffLines + structuredPatch) on the same texts, after
// checking that both change the same lines; then two unrelated 100,000-line texts,
// where the edit bound is reached.
//   node bench/text_compare_ui.mjs    (after bash scripts/build.sh wasm)
import { resolve } from 'node:path';
import { launchChromium, repositoryRoot as root, serveInterface } from './browser.mjs';

const devPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4296);
const runs = Number(process.env.BRAMBIX_BENCH_RUNS ?? 5);
const wasmDir = resolve(root, 'build/wasm');
const servers = await serveInterface({ previewPort: devPort + 1, devPort, allow: [root, wasmDir] });
try {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/dev/core-check.html`);
  const figures = await page.evaluate(
    async ({ root, wasmDir, runs }) => {
      const { createCoreLoader } = await import(`/@fs${root}/ui/lib/core/loadCore.ts`);
      const { compareTexts } = await import(`/@fs${root}/ui/tools/text-compare/comparison.ts`);
      const { textCompareCore } = await import(`/@fs${root}/ui/tools/text-compare/textCompareCore.ts`);
      const { diffLines, structuredPatch } = await import(`/@fs${root}/node_modules/diff/libesm/index.js`);
      const { default: createModule } = await import(`/@fs${wasmDir}/brambix-core.mjs`);
      const core = textCompareCore(await createCoreLoader(async () => createModule())());

      let seed = 7;
      const next = () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0);
      const lines = Array.from({ length: 100_000 }, (_, i) => `line ${i}: ${next().toString(16)} value=${next() % 1_000_000}`);
      const edited = [...lines];
      for (let n = 0; n < 800; n++) edited[next() % edited.length] += ' edited';
      const original = lines.join('\n') + '\n';
      const modified = edited.join('\n') + '\n';
      const unrelated = Array.from({ length: 100_000 }, (_, i) => `other ${i} ${next()}`).join('\n') + '\n';
      const options = { ignoreWhitespace: false, ignoreCase: false };

      const ours = (a, b) => compareTexts(core, { original: a, modified: b, options });
      const theirs = (a, b) => {
        const changes = diffLines(a, b);
        return { changes, patch: structuredPatch('original', 'modified', a, b, '', '', { context: 3 }) };
      };
      // Both must remove and add the same lines.
      const mine = ours(original, modified);
      const reference = theirs(original, modified);
      const changedOurs = mine.patch.filter((line, i) => i > 1 && /^[-+]/.test(line)).sort().join('\n');
      const changedTheirs = reference.patch.hunks.flatMap((h) => h.lines.filter((line) => /^[-+]/.test(line))).sort().join('\n');
      if (changedOurs !== changedTheirs) throw new Error('Text Compare and npm diff change different lines');

      const best = (run) => {
        let fastest = Infinity;
        for (let i = 0; i < runs; i++) {
          const start = performance.now();
          run();
          fastest = Math.min(fastest, performance.now() - start);
        }
        return fastest;
      };
      return {
        edits: mine.counts,
        ours: best(() => ours(original, modified)),
        theirs: best(() => theirs(original, modified)),
        unrelated: best(() => ours(original, unrelated)),
      };
    },
    { root, wasmDir, runs },
  );
  console.log(`100,000 lines, 800 edited (${figures.edits.modified} modified lines):`);
  console.log(`  Text Compare (texts to entries and patch): ${figures.ours.toFixed(1)} ms (best of ${runs})`);
  console.log(`  npm diff (diffLines + structuredPatch):    ${figures.theirs.toFixed(1)} ms`);
  console.log(`  ratio: ${(figures.theirs / figures.ours).toFixed(1)}x faster`);
  console.log(`Two unrelated 100,000-line texts: ${figures.unrelated.toFixed(1)} ms (budget 300 ms)`);
  await browser.close();
} finally {
  await servers.close();
}
