// What the browser benchmarks share: Debian's Chromium started headless with the
// background services off, and the interface served by Vite, built (a preview of
// BRAMBIX_UI_OUT or build/ui) and from its sources (a development server).
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { chromium } from '@playwright/test';
import { createServer, preview } from 'vite';

export const repositoryRoot = resolve(import.meta.dirname, '..');

/** `extraArgs`: more Chromium switches, e.g. `--js-flags=--expose-gc`. */
export function launchChromium({ extraArgs = [] } = {}) {
  return chromium.launch({
    executablePath: process.env.BRAMBIX_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run', ...extraArgs],
  });
}

/** Starts both servers; `allow` lists the folders the development server may read. */
export async function serveInterface({ previewPort, devPort, allow = [repositoryRoot] }) {
  const configFile = resolve(repositoryRoot, 'vite.config.ts');
  const dev = await createServer({
    configFile,
    logLevel: 'error',
    server: { port: devPort, strictPort: true, fs: { allow } },
  });
  await dev.listen();
  const built = await preview({ configFile, logLevel: 'error', preview: { port: previewPort, strictPort: true } });
  return {
    async close() {
      await dev.close();
      await new Promise((done) => built.httpServer.close(done));
    },
  };
}

/** Collects the page's main-thread tasks over 50 ms into window.__longTasks (their durations). */
export function recordLongTasks(page) {
  return page.addInitScript(() => {
    window.__longTasks = [];
    new PerformanceObserver((list) => window.__longTasks.push(...list.getEntries().map((entry) => entry.duration))).observe({
      type: 'longtask',
      buffered: true,
    });
  });
}

/**
 * Opens the page at `url` with every main-thread task over 50 ms collected in
 * `window.__longTasks`, and the tool from the sidebar; resolves to the tool's panel.
 */
export async function openToolWatchingTasks(page, url, category, toolName) {
  await recordLongTasks(page);
  await page.goto(url);
  const header = page.getByRole('button', { name: category, exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: toolName, exact: true }).click();
  return page.getByRole('tabpanel', { name: toolName });
}

/**
 * Puts a text into the open view's first text area as a paste would (`makeTextSource`,
 * a self-contained function of the size in MB, is run in the page) and waits until the
 * element at `statusSelector` contains `doneText`. Resolves to the time the paste took,
 * the time to that status, the status, and the long tasks from the paste on.
 */
export function pasteIntoView(page, { makeTextSource, megabytes, statusSelector, doneText }) {
  return page.evaluate(
    async ({ makeTextSource, megabytes, statusSelector, doneText }) => {
      const text = new Function(`return (${makeTextSource})`)()(megabytes);
      const tasks = [];
      new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => ({ start: e.startTime, duration: e.duration })))).observe({ type: 'longtask' });
      const input = document.querySelector('textarea');
      const start = performance.now();
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      const pasted = performance.now();
      const status = () => document.querySelector(statusSelector)?.textContent ?? '';
      await new Promise((resolve) => {
        const poll = () => (status().includes(doneText) ? resolve() : setTimeout(poll, 10));
        poll();
      });
      const done = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 100)); // the last long task's entry
      const after = tasks.filter((task) => task.start >= pasted);
      return {
        paste: pasted - start,
        done: done - start,
        status: status(),
        longest: Math.max(0, ...after.map((t) => t.duration)),
        count: after.length,
        tasks: after.map((t) => `${(t.start - start).toFixed(0)} ms: ${t.duration.toFixed(0)} ms`),
      };
    },
    { makeTextSource, megabytes, statusSelector, doneText },
  );
}

/** Resident bytes of this benchmark's Chromium renderer processes (descendants of this process). */
export function rendererMemory() {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' })
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const [pid, ppid, rss, ...args] = line.trim().split(/\s+/);
      return { pid: Number(pid), ppid: Number(ppid), rss: Number(rss) * 1024, renderer: args.includes('--type=renderer') };
    });
  const ours = new Set([process.pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const row of rows) if (!ours.has(row.pid) && ours.has(row.ppid)) grew = ours.add(row.pid) !== null;
  }
  return rows.filter((row) => row.renderer && ours.has(row.pid)).reduce((sum, row) => sum + row.rss, 0);
}
