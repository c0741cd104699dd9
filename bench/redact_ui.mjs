// The Secret & PII Redactor in headless Chromium, on one generated 10 MB log
// (request lines with access keys and tokens, e-mail addresses, public and private
// addresses, password assignments, a few key blocks):
//  1. side by side in one page: the floor (each default detector's expressions run
//     once over the text with matchAll, counting matches) against `redact` with the
//     default detectors in placeholder style, after checking that the redacted text
//     restores to the original. Medians of BRAMBIX_BENCH_RUNS runs.
//  2. the text put into the built view's input: time to the status line and the
//     page's long tasks meanwhile (the scan runs in the worker).
//   node bench/redact_ui.mjs   (after bash scripts/build.sh wasm ui)
// BRAMBIX_BENCH_MB sets the size; BRAMBIX_BENCH_PORT moves the two ports (default 4315 and the next).
import { launchChromium, openToolWatchingTasks, repositoryRoot as root, serveInterface } from './browser.mjs';

const previewPort = Number(process.env.BRAMBIX_BENCH_PORT ?? 4315);
const devPort = previewPort + 1;
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 10);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 3);

// Runs in the page: the same log for both parts.
function makeLog(megabytes) {
  const out = [];
  let length = 0;
  for (let i = 0; length < megabytes * 1e6; i++) {
    const n = String(i).padStart(6, '0');
    const lines = [
      `2024-05-01T12:${String(i % 60).padStart(2, '0')}:07Z INFO GET /api/v1/items/${i} from 203.0.${i % 250}.${(i * 7) % 250} user=user${i % 997}@example.com 200 ${i % 900}ms\n`,
      `2024-05-01T12:00:08Z DEBUG retry ${i} via 10.0.${i % 250}.${i % 200} upstream=svc-${i % 40}.internal latency=${i % 77}ms\n`,
      `2024-05-01T12:00:09Z WARN config reload password="pw-${n}-x" api_key=AKIA${n}ABCDEFGHIJ token_count=${i}\n`,
      `2024-05-01T12:00:10Z INFO Authorization: Bearer tok_${n}abcdefghijklmnop session=${i}\n`,
    ];
    if (i % 500 === 0) lines.push(`-----BEGIN RSA PRIVATE KEY-----\nMIIEow${n}AAKCAQEA\n-----END RSA PRIVATE KEY-----\n`);
    for (const line of lines) {
      out.push(line);
      length += line.length;
    }
  }
  return out.join('');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;

const servers = await serveInterface({ previewPort, devPort });
try {
  const browser = await launchChromium();
  if (process.env.BRAMBIX_BENCH_FUNCTIONS !== '0') await measureFunctions(browser);
  await measureView(browser);
  await browser.close();
} finally {
  await servers.close();
}

async function measureFunctions(browser) {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${devPort}/`);
  const figures = await page.evaluate(
    async ({ root, megabytes, runs, makeLogSource }) => {
      const { redact, restoreReply, DETECTORS } = await import(`/@fs${root}/ui/lib/redact/index.ts`);
      const { SCANNERS } = await import(`/@fs${root}/ui/lib/redact/scanners.ts`);
      const { ASSIGNMENT } = await import(`/@fs${root}/ui/lib/redact/secretAssignments.ts`);
      const text = new Function(`return (${makeLogSource})`)()(megabytes);
      // The expressions each default detector runs; the two scanners search for their start expressions.
      const expressions = DETECTORS.filter((detector) => detector.defaultOn).flatMap((detector) => {
        if (detector.id === 'private-key') return [/-----BEGIN /g];
        if (detector.id === 'secret-assignment') return [ASSIGNMENT];
        return SCANNERS[detector.id].patterns.map((pattern) => pattern.regex);
      });
      const floor = () => {
        let count = 0;
        for (const regex of expressions) for (const match of text.matchAll(regex)) if (match) count++;
        return count;
      };
      const run = () => redact(text, { style: 'placeholder' });
      const time = (work) => {
        const start = performance.now();
        const value = work();
        return { ms: performance.now() - start, value };
      };
      const checked = run();
      if (restoreReply(checked.output, checked.mapping).output !== text) throw new Error('The redacted log does not restore to the original');
      const candidates = floor();
      const floors = [];
      const redactions = [];
      for (let i = 0; i < runs; i++) {
        floors.push(time(floor).ms);
        redactions.push(time(run).ms);
      }
      return {
        characters: text.length,
        candidates,
        total: checked.total,
        findings: checked.findings.map((finding) => `${finding.detector} ${finding.count}`),
        mapping: checked.mapping.length,
        floors,
        redactions,
      };
    },
    { root, megabytes: MEGABYTES, runs: RUNS, makeLogSource: makeLog.toString() },
  );
  await page.close();
  const floor = median(figures.floors);
  const redaction = median(figures.redactions);
  console.log(
    `a ${(figures.characters / 1e6).toFixed(1)} M-unit log: ${figures.total.toLocaleString('en')} matches masked (${figures.findings.join(', ')}), ${figures.mapping.toLocaleString('en')} map entries; ${figures.candidates.toLocaleString('en')} raw expression matches; medians of ${RUNS} runs:`,
  );
  console.log(`  floor (each default detector's expressions once with matchAll): ${ms(floor)}`);
  console.log(`  redact, default detectors, placeholder style: ${ms(redaction)}  (${(redaction / floor).toFixed(2)}x the floor; target at most 2x)`);
}

async function measureView(browser) {
  const view = await browser.newPage();
  const panel = await openToolWatchingTasks(view, `http://127.0.0.1:${previewPort}/`, 'AI Tools', 'Secret & PII Redactor');
  await panel.getByRole('textbox', { name: 'Text to redact' }).waitFor();
  const figures = await view.evaluate(
    async ({ megabytes, makeLogSource }) => {
      const text = new Function(`return (${makeLogSource})`)()(megabytes);
      const input = document.querySelector('textarea');
      const status = () => document.querySelector('[role="status"]')?.textContent ?? '';
      await new Promise((resolve) => setTimeout(resolve, 200)); // making the log is not the view's task
      window.__longTasks.length = 0;
      const start = performance.now();
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      const pasted = performance.now();
      await new Promise((resolve) => {
        const poll = () => (status().includes('redacted') ? resolve() : setTimeout(poll, 10));
        poll();
      });
      const done = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 100)); // the last long task's entry
      const after = [...window.__longTasks];
      return { paste: pasted - start, done: done - start, tasks: after, status: status() };
    },
    { megabytes: MEGABYTES, makeLogSource: makeLog.toString() },
  );
  await view.close();
  console.log(`the same log put into the built view's input:`);
  console.log(`  the paste itself ${ms(figures.paste)}; "${figures.status.split('UTF-8')[0]}" shown after ${ms(figures.done)}`);
  console.log(
    `  the page's long tasks after the paste: ${figures.tasks.length}, longest ${ms(Math.max(0, ...figures.tasks))} (${figures.tasks.map(ms).join(', ')})`,
  );
}
