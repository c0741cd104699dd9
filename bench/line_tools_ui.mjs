// The browser half of bench/line_tools.sh: the built Line Tools view and Regex
// Tester in headless Chromium. For each Process option: the time from the click to
// the result on screen (the worker's sort and the page's update), the page's
// longest main-thread task meanwhile (PerformanceObserver 'longtask'; none means
// no task over 50 ms), and the whole result, copied, against the reference's.
import { readFileSync } from 'node:fs';
import { launchChromium, recordLongTasks, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4297);
const text = readFileSync(process.env.BRAMBIX_BENCH_FILE, 'utf8');
const sorted = readFileSync(process.env.BRAMBIX_BENCH_SORTED, 'utf8');
const unique = readFileSync(process.env.BRAMBIX_BENCH_UNIQUE, 'utf8');
const sortMs = Number(process.env.BRAMBIX_BENCH_SORT_MS);
const awkMs = Number(process.env.BRAMBIX_BENCH_AWK_MS);

const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();
try {
  // The page's locale is set: under LANG=C the engine would collate in POSIX (code point) order.
  const context = await browser.newContext({ locale: 'en-US', permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await context.newPage();
  await recordLongTasks(page);
  await page.goto(`http://127.0.0.1:${port}/`);
  const open = async (category, name) => {
    const header = page.getByRole('button', { name: category, exact: true });
    if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
    await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name, exact: true }).click();
    return page.getByRole('tabpanel', { name });
  };

  // BRAMBIX_BENCH_ONLY=regex measures the Regex Tester alone.
  if (process.env.BRAMBIX_BENCH_ONLY !== 'regex') {
    // Line Tools: the list goes in as a paste would (untimed: that is the text area's cost).
    const panel = await open('Text Tools', 'Line Tools');
    await panel.getByRole('textbox', { name: 'Lines', exact: true }).evaluate((field, value) => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, value);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
    const inputLines = text.split('\n').length - 1;
    await page.waitForFunction(
      (count) => (document.querySelector('.workspace-status-tool')?.textContent ?? '').startsWith(`${count.toLocaleString()} lines`),
      inputLines,
      { timeout: 0, polling: 100 },
    );

    const result = panel.getByRole('textbox', { name: 'Result', exact: true });
    async function measure(label, act, expectedStart) {
      const before = await result.inputValue();
      await page.evaluate(() => (window.__longTasks.length = 0));
      const started = Date.now();
      await act();
      await page.waitForFunction(
        ({ previous, start }) => {
          const value = document.querySelector('[aria-label="Result"]')?.value ?? '';
          return value !== previous && value.startsWith(start);
        },
        { previous: before, start: expectedStart },
        { timeout: 0, polling: 20 },
      );
      const ms = Date.now() - started;
      const longest = Math.max(0, ...(await page.evaluate(() => window.__longTasks)));
      await panel.getByRole('button', { name: 'Copy result lines' }).click();
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      return { label, ms, longest, copied };
    }

    const report = ({ label, ms, longest }, reference, referenceMs, same) =>
      console.log(
        `${label.padEnd(18)} ${String(ms).padStart(6)} ms` +
          (referenceMs ? `  ${(ms / referenceMs).toFixed(2)}× ${reference}` : '') +
          `  longest page task ${longest ? `${Math.round(longest)} ms` : 'under 50 ms'}` +
          (same === undefined ? '' : same ? '  same lines' : '  DIFFERENT LINES'),
      );

    const az = await measure('A→Z', () => panel.getByRole('tab', { name: 'A→Z' }).click(), sorted.slice(0, 1000));
    report(az, 'GNU sort', sortMs, az.copied === sorted);
    if (az.copied !== sorted) {
      const ours = az.copied.split('\n');
      const theirs = sorted.split('\n');
      const first = ours.findIndex((line, index) => line !== theirs[index]);
      console.log(`  first difference at line ${first + 1}: ${JSON.stringify(ours[first])} / ${JSON.stringify(theirs[first])}`);
    }
    const natural = await measure('Natural', () => panel.getByRole('tab', { name: 'Natural' }).click(), '');
    report(natural);
    await panel.getByRole('tab', { name: 'Original' }).click();
    await page.waitForFunction((start) => document.querySelector('[aria-label="Result"]')?.value.startsWith(start), text.slice(0, 1000), {
      timeout: 0,
    });
    const dedupe = await measure(
      'Remove duplicates',
      () => panel.getByRole('switch', { name: 'Remove duplicates' }).click(),
      unique.slice(0, 1000),
    );
    report(dedupe, 'awk', awkMs, dedupe.copied === unique);
  }

  // The Regex Tester: 1,000 matches highlighted on a 1 MB text.
  const tester = await open('Development Tools', 'Regex Tester');
  const testText = 'lorem ipsum dolor 12345 sit amet\n'.repeat(Math.ceil(1_000_000 / 33)).slice(0, 1_000_000);
  await tester.getByRole('textbox', { name: 'Test text' }).evaluate((field, value) => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, value);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, testText);
  await page.waitForTimeout(1500);
  await page.evaluate(() => (window.__longTasks.length = 0));
  const started = Date.now();
  await tester.getByRole('textbox', { name: 'Pattern' }).fill('\\d+');
  // The layer draws the lines in view: the count is the status's, the marks are on screen.
  await page.waitForFunction(() => document.querySelector('#panel-regex-generator .workspace-status-tool')?.textContent === '1,000 matches' && document.querySelector('.regex-highlight mark') !== null, null, {
    timeout: 0,
    polling: 20,
  });
  const ms = Date.now() - started;
  const longest = Math.max(0, ...(await page.evaluate(() => window.__longTasks)));
  console.log(
    `Regex Tester: 1,000 matches highlighted on 1 MB in ${ms} ms (150 ms of it the typing pause); longest page task ${longest ? `${Math.round(longest)} ms` : 'under 50 ms'}`,
  );
} finally {
  await browser.close();
  await servers.close();
}
