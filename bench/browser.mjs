// What the browser benchmarks share: Debian's Chromium started headless with the
// background services off, and the interface served by Vite, built (a preview of
// BRAMBIX_UI_OUT or build/ui) and from its sources (a development server).
import { resolve } from 'node:path';
import { chromium } from '@playwright/test';
import { createServer, preview } from 'vite';

export const repositoryRoot = resolve(import.meta.dirname, '..');

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.BRAMBIX_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'],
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
