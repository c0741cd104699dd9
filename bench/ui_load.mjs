// The interface's load figures: the size of what the entry page loads at once, the
// time to the home page's first contentful paint, the size of the core's WebAssembly
// module (found by name among the build's .wasm files, loaded on first use), and the
// time from its first use to a ready module, in headless Chromium over five cold loads
// each. The sizes are printed against the budgets the test command checks
// (scripts/sizes.mjs), the module also Brotli-compressed as the host serves it; exit
// status 1 when any is over.
// A one-line page's first paint, served the same way in the same run, is the floor to compare with.
//   node bench/ui_load.mjs      (after scripts/build.sh wasm ui; BRAMBIX_BENCH_PORT moves its port,
//                                BRAMBIX_UI_OUT picks another build)
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { preview } from 'vite';
import { brotliSize, checkSizes, firstLoadSize, kib, moduleAsset } from '../scripts/sizes.mjs';
import { launchChromium } from './browser.mjs';

const root = resolve(import.meta.dirname, '..');
const built = process.env.BRAMBIX_UI_OUT ?? join(root, 'build/ui');
const wasmDir = process.env.BRAMBIX_WASM_DIR ?? join(root, 'build/wasm');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4199);

// The sizes and their budgets are the test command's (scripts/sizes.mjs); Brotli, as
// the host serves the module, is printed beside them.
for (const { label, size, budget, over } of checkSizes({ uiDir: built, wasmDir })) {
  console.log(`${label}: ${kib(size)} of ${budget === undefined ? 'no budget' : kib(budget)}: ${over ? 'OVER BUDGET' : 'within budget'}`);
  if (over) process.exitCode = 1;
}
const core = moduleAsset(built, 'brambix-core');
console.log(`core module ${core}: Brotli ${kib(brotliSize(readFileSync(join(built, core))))}`);
console.log(`first load raw: ${kib(firstLoadSize(built).raw)}`);

// In this process, so that nothing is left serving when it ends.
const server = await preview({
  configFile: join(root, 'vite.config.ts'),
  logLevel: 'error',
  preview: { port, strictPort: true },
});
let browser;
try {
  browser = await launchChromium();
  // Five cold loads (a fresh cache each time) of a page, each giving one figure (or a set of them).
  const coldRuns = async (path, measure, prepare = async () => {}) => {
    const figures = [];
    for (let run = 0; run < 5; run++) {
      const context = await browser.newContext();
      await context.route('**/one-line.html', (route) =>
        route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>One line</title><p>One line of text.</p>' }),
      );
      await prepare(context);
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${port}${path}`);
      figures.push(await measure(page));
      await context.close();
    }
    return figures;
  };
  const spread = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return `median ${sorted[2].toFixed(1)} ms (min ${sorted[0].toFixed(1)}, max ${sorted[4].toFixed(1)})`;
  };
  // What the home page's first paint waits for, each as the time since navigation began:
  // the page, its style sheets and scripts arrived, the scripts run (DOMContentLoaded
  // comes after the module scripts), React's first commit of the frame (which replaces
  // the frame the page itself paints), the first paint.
  const stages = await coldRuns(
    '/',
    async (page) => {
      await page.getByRole('heading', { name: 'Your workspace' }).waitFor();
      await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
      return page.evaluate(() => {
        const [navigation] = performance.getEntriesByType('navigation');
        const arrived = (pattern) =>
          Math.max(
            0,
            ...performance
              .getEntriesByType('resource')
              .filter((entry) => pattern.test(entry.name) && entry.startTime < navigation.domContentLoadedEventStart)
              .map((entry) => entry.responseEnd),
          );
        return {
          'page arrived': navigation.responseEnd,
          'styles arrived': arrived(/\.css$/),
          'scripts arrived': arrived(/\.js$/),
          'scripts run (DOMContentLoaded)': navigation.domContentLoadedEventStart,
          "React's first commit": performance.getEntriesByName('frame committed')[0]?.startTime ?? NaN,
          'first contentful paint': performance.getEntriesByName('first-contentful-paint')[0].startTime,
        };
      });
    },
    (context) =>
      context.addInitScript(() => {
        new MutationObserver((_, observer) => {
          if (!document.querySelector('#root .shell:not(.boot-frame)')) return;
          performance.mark('frame committed');
          observer.disconnect();
        }).observe(document, { childList: true, subtree: true });
      }),
  );
  const firstPaint = (page) =>
    page
      .waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0)
      .then(() => page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
  const floor = await coldRuns('/one-line.html', firstPaint);
  const times = await coldRuns('/dev/core-check.html', async (page) => {
    await page.waitForFunction(() => performance.getEntriesByName('brambix core load').length > 0);
    return page.evaluate(() => performance.getEntriesByName('brambix core load')[0].duration);
  });
  console.log('home page, from navigation:');
  for (const stage of Object.keys(stages[0])) console.log(`  ${stage}: ${spread(stages.map((figures) => figures[stage]))}`);
  console.log(`one-line page first contentful paint: ${spread(floor)}`);
  console.log(`core module load on first use: ${spread(times)}`);
} finally {
  // The browser first, so that no kept-alive connection holds the server open.
  await browser?.close();
  await server.close();
}
