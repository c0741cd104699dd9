// The IP / CIDR Calculator in headless Chromium, in the built view:
//  1. merging a list of 100,000 random blocks (BRAMBIX_BENCH_LINES) in "Merge CIDRs": the
//     time from the text's input event to the merged blocks on screen, which includes the
//     150 ms debounce, over several runs (the first also starts the tool's worker), and the
//     page's longest main-thread task meanwhile;
//  2. typing into the main field, a key every 60 ms: every main-thread task over 50 ms
//     (PerformanceObserver 'longtask'; none means no task over 50 ms).
//   node bench/ip_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_PORT moves the two ports (default 4297 and the next).
import { launchChromium, openToolWatchingTasks, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4297);
const lines = Number(process.env.BRAMBIX_BENCH_LINES ?? 100_000);
const runs = Number(process.env.BRAMBIX_BENCH_RUNS ?? 5);

// A seeded list, half IPv4 and half IPv6, as bench/ip_blocks.py writes it.
function blockList(count, seed) {
  let state = seed;
  const next = () => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return state;
  };
  const out = [];
  for (let i = 0; i < count; i++) {
    if (i % 2 === 0) {
      const prefix = 16 + (next() % 17);
      const value = (next() & (prefix === 32 ? 0xffffffff : ~((1 << (32 - prefix)) - 1))) >>> 0;
      out.push(`${value >>> 24}.${(value >>> 16) & 255}.${(value >>> 8) & 255}.${value & 255}/${prefix}`);
    } else {
      const groups = Array.from({ length: 4 }, () => (next() & 0xffff).toString(16));
      out.push(`2001:db8:${groups.join(':')}::/${48 + (next() % 17)}`);
    }
  }
  return out.join('\n');
}

const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${port}/`, 'Network', 'IP / CIDR Calculator');
  await panel.getByText('5 blocks').waitFor();
  await panel.getByRole('button', { name: 'Merge CIDRs' }).click();

  // 1. Merging: each run a different list, so every run merges afresh.
  const times = [];
  let worst = 0;
  let answer = '';
  for (let run = 0; run < runs; run++) {
    const list = blockList(lines, 20 + run);
    // A list this long is shown read-only once pasted: Clear gives the editable field back.
    const clear = panel.getByRole('button', { name: 'Clear', exact: true });
    if (await clear.count()) await clear.click();
    await panel.locator('textarea.ip-cidr-list-input:not([readonly])').waitFor();
    answer = await page.evaluate(async (text) => {
      const field = document.querySelector('textarea.ip-cidr-list-input:not([readonly])');
      const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set;
      window.__longTasks.length = 0;
      const before = document.querySelector('textarea.ip-cidr-list-output')?.value;
      const started = performance.now();
      setter.call(field, text);
      field.dispatchEvent(new Event('input', { bubbles: true }));
      for (;;) {
        await new Promise((done) => requestAnimationFrame(done));
        const output = document.querySelector('textarea.ip-cidr-list-output');
        if (output && output.value !== before) break;
      }
      const elapsed = performance.now() - started;
      await new Promise((done) => setTimeout(done, 100));
      const summary = [...document.querySelectorAll('.ip-cidr-summary')].at(-1).textContent;
      return JSON.stringify({ elapsed, summary, longest: Math.max(0, ...window.__longTasks) });
    }, list);
    const { elapsed, summary, longest } = JSON.parse(answer);
    times.push(elapsed);
    worst = Math.max(worst, longest);
    answer = summary;
  }
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`merge of ${lines.toLocaleString('en')} lines (${answer} each time about):`);
  console.log(`  input to blocks on screen, debounce of 150 ms included: ${times.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`  median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms, first (worker start) ${times[0].toFixed(0)} ms`);
  console.log(`  longest main-thread task meanwhile: ${worst ? `${worst.toFixed(0)} ms` : 'none over 50 ms'}`);

  // 2. Typing into the main field.
  const field = panel.getByLabel('Address or CIDR block');
  await field.fill('');
  await page.evaluate(() => {
    window.__longTasks.length = 0;
  });
  const typed = '2001:db8:abcd:12::1/64 192.168.100.200/27 10.0.0.0 255.255.0.0';
  for (const text of typed.split(' ')) {
    await field.fill('');
    await field.pressSequentially(text, { delay: 60 });
    await page.waitForTimeout(300);
  }
  const typingTasks = await page.evaluate(() => window.__longTasks);
  console.log(`typing ${typed.replaceAll(' ', '').length} keys into the main field (three inputs):`);
  console.log(`  main-thread tasks over 50 ms: ${typingTasks.length ? typingTasks.map((t) => t.toFixed(0)).join(', ') + ' ms' : 'none'}`);
} finally {
  await browser.close();
  await servers.close();
}
