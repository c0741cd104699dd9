// The Email Reader in headless Chromium, in the built view: the generated message of
// bench/mail_message.py (about 100 MB: text, HTML and twenty Base64 attachments)
// opened as a file, timed from the file chooser's change to the subject on screen,
// with every main-thread task over 50 ms meanwhile (PerformanceObserver 'longtask';
// the reading itself runs in the mail worker).
//   node bench/mail_ui.mjs   (after bash scripts/build.sh wasm ui and bash bench/mail_parts.sh)
// BRAMBIX_BENCH_PORT moves the two ports (default 4451 and the next).
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { launchChromium, openToolWatchingTasks, repositoryRoot, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4451);
const runs = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);
const message = resolve(repositoryRoot, 'build/bench-data/mail_100mb.eml');
if (!existsSync(message)) {
  mkdirSync(resolve(repositoryRoot, 'build/bench-data'), { recursive: true });
  execFileSync('python3', [resolve(repositoryRoot, 'bench/mail_message.py'), message, '100']);
}

const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const panel = await openToolWatchingTasks(page, `http://127.0.0.1:${port}/`, 'Network', 'Email Reader');
  await panel.getByRole('button', { name: 'Open file' }).waitFor();
  // The file comes from the development server, which serves the repository's folder.
  const megabytes = await page.evaluate(async (url) => {
    const bytes = await (await fetch(url)).arrayBuffer();
    window.__mailFile = new File([bytes], 'bench.eml', { type: 'message/rfc822' });
    return bytes.byteLength / 1e6;
  }, `http://127.0.0.1:${port + 1}/@fs${message}`);

  const times = [];
  let longest = 0;
  let over100 = 0;
  for (let run = 0; run < runs; run++) {
    const clear = panel.getByRole('button', { name: 'Clear', exact: true });
    if (await clear.count()) await clear.click();
    await page.waitForTimeout(300);
    const result = await page.evaluate(async () => {
      window.__longTasks.length = 0;
      const input = document.querySelector('input[type=file]');
      const transfer = new DataTransfer();
      transfer.items.add(window.__mailFile);
      input.files = transfer.files;
      const started = performance.now();
      input.dispatchEvent(new Event('change', { bubbles: true }));
      for (;;) {
        await new Promise((done) => requestAnimationFrame(done));
        const heading = [...document.querySelectorAll('h2')].find((h) => h.textContent === 'Benchmark €');
        if (heading) break;
        if (performance.now() - started > 60_000) throw new Error('the message did not appear in 60 s');
      }
      const ms = performance.now() - started;
      await new Promise((done) => setTimeout(done, 200));
      return { ms, tasks: [...window.__longTasks] };
    });
    times.push(result.ms);
    longest = Math.max(longest, ...result.tasks, 0);
    over100 += result.tasks.filter((d) => d > 100).length;
  }
  const median = [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
  console.log(`Email Reader, ${megabytes.toFixed(1)} MB .eml opened as a file:`);
  console.log(`  file chosen to subject on screen: ${times.map((t) => t.toFixed(0)).join(', ')} ms (median ${median.toFixed(0)})`);
  console.log(`  main-thread tasks over 100 ms: ${over100} (longest task ${longest.toFixed(0)} ms)`);
} finally {
  await browser.close();
  await servers.close();
}
