// SVG to CSS in headless Chromium on one generated SVG of about 5 MB (many paths in groups,
// with editor attributes and indentation):
//  1. side by side in one page: svgo's own optimize() on the cleaned SVG, called directly,
//     against the tool's path (clean, then svgo in its worker), both checked to give the same
//     markup first.
//  2. the SVG put into the built view's input, then keys typed into the sidebar's filter while
//     svgo works in its worker:
//     the longest keystroke (Event Timing: input delay, handling and the next paint) and the
//     page's longest task.
//   node bench/svg_to_css_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_MB sets the size; BRAMBIX_BENCH_PORT moves the two ports (default 4315 and the next).
import { launchChromium, openToolWatchingTasks, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4315);
const devPort = previewPort + 1;
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 5);

function makeSvg(megabytes) {
  const out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" viewBox="0 0 1000 1000">'];
  let length = out[0].length;
  for (let i = 0; length < megabytes * 1024 * 1024 - 200; i++) {
    const x = (i * 7.123) % 1000;
    const y = (i * 3.717) % 1000;
    const piece =
      `\n  <g inkscape:label="Layer ${i}" transform="translate(0.000, 0.000)">\n    <path d="M ${x.toFixed(3)} ${y.toFixed(3)} L ${(x + 10).toFixed(3)} ${y.toFixed(3)} L ${(x + 10).toFixed(3)} ${(y + 10).toFixed(3)} Z" fill="#ff0000" stroke="none"/>\n  </g>`;
    out.push(piece);
    length += piece.length;
  }
  out.push('\n</svg>');
  return out.join('');
}

const ms = (value) => `${value.toFixed(0)} ms`;
const svg = makeSvg(MEGABYTES);

const servers = await serveInterface({ previewPort, devPort });
try {
  const browser = await launchChromium();
  await sideBySide(browser);
  await typing(browser);
  await browser.close();
} finally {
  await servers.close();
}

async function sideBySide(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/`);
  // The first import of svgo makes the development server optimise it and reload the page.
  await page.evaluate(() => import('/@id/svgo/browser')).catch(() => {});
  await page.waitForTimeout(3000);
  await page.goto(`http://127.0.0.1:${devPort}/`);
  const figures = await page.evaluate(
    async ({ root, svg }) => {
      const { optimize } = await import('/@id/svgo/browser');
      const { prepareSvg, finishSvg } = await import(`/@fs${root}/ui/tools/svg-to-css/convertSvg.ts`);
      const { runSvgoJob } = await import(`/@fs${root}/ui/tools/svg-to-css/svgoRun.ts`);
      let start = performance.now();
      const prepared = prepareSvg(svg);
      const cleanMs = performance.now() - start;
      start = performance.now();
      const direct = optimize(prepared.cleaned, { multipass: true }).data;
      const directMs = performance.now() - start;
      start = performance.now();
      const reply = await runSvgoJob({ kind: 'optimize', svg: prepared.cleaned });
      const result = finishSvg(prepared, reply.svg);
      const toolMs = performance.now() - start;
      const expected = finishSvg(prepared, direct);
      if (!result.ok || !expected.ok || result.svg !== expected.svg) throw new Error('The two runs disagree');
      return { cleanMs, directMs, toolMs, bytes: new TextEncoder().encode(result.svg).length };
    },
    { root, svg },
  );
  console.log(`input ${(svg.length / 1048576).toFixed(2)} MB, optimised to ${(figures.bytes / 1048576).toFixed(2)} MB`);
  console.log(`clean on the page:                 ${ms(figures.cleanMs)}`);
  console.log(`svgo optimize(), direct:           ${ms(figures.directMs)}`);
  console.log(`svgo through the tool's runner:    ${ms(figures.toolMs)}`);
  await page.close();
}

async function typing(browser) {
  const page = await browser.newPage();
  await page.addInitScript(() => {
    window.__keystrokes = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (entry.name === 'keydown' || entry.name === 'keypress' || entry.name === 'input') window.__keystrokes.push(entry.duration);
    }).observe({ type: 'event', durationThreshold: 16, buffered: true });
  });
  const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${previewPort}/`, 'Converters', 'SVG to CSS');
  const editor = panel.getByRole('textbox', { name: 'SVG', exact: true });
  await editor.fill('<svg xmlns="http://www.w3.org/2000/svg"/>');
  await panel.getByRole('textbox', { name: 'Optimized SVG' }).waitFor();
  const start = Date.now();
  await editor.evaluate((element, text) => {
    const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
    setter.call(element, text);
    element.dispatchEvent(new Event('input', { bubbles: true }));
  }, svg);
  // The page's part (parse and clean) blocks until it ends; an evaluate answers only after it,
  // when svgo is at work in its worker. An input this long is shown read-only, so the keys go
  // to the sidebar's filter field.
  // The engine's parser has no worker form, so parsing and cleaning is one task on the page,
  // once per settled input; wait for it, then type while svgo runs.
  await page.waitForFunction(() => window.__longTasks.some((duration) => duration > 300), null, { timeout: 120_000 });
  const pageTask = await page.evaluate(() => Math.max(...window.__longTasks));
  await page.evaluate(() => ((window.__keystrokes = []), (window.__longTasks = [])));
  const typedAt = Date.now();
  const filter = page.getByRole('textbox', { name: 'Filter tools' });
  await filter.click({ timeout: 120_000 });
  await filter.pressSequentially('svg to c', { delay: 60, timeout: 120_000 });
  const typingMs = Date.now() - typedAt;
  const { keys, tasks } = await page.evaluate(() => ({ keys: window.__keystrokes, tasks: window.__longTasks }));
  console.log(`view: svgo started after ${ms(typedAt - start)}; 8 keys typed in ${ms(typingMs)}; keystrokes over 16 ms: ${keys.length}, longest ${ms(Math.max(0, ...keys))}`);
  console.log(`view: main-thread tasks over 50 ms while typing (svgo in its worker): ${tasks.length}, longest ${ms(Math.max(0, ...tasks))}`);
  console.log(`view: the page's one parse-and-clean task for the input: ${ms(pageTask)}`);
  await page.close();
}
