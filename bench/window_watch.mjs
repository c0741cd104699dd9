// Measuring a tool in the desktop window (WebKitGTK, which has no long-task
// observer): a text is put into the tool's input, and until the result shows the
// page records the longest gap between its animation frames (how long the window
// stood still) and the longest wait of a timer posted every 50 ms (how long an input
// event would have waited). Each measurement starts its own host on a fresh home.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startHost, waitFor } from '../host/tests/e2e/hostProcess.mjs';

const binary = process.env.BRAMBIX_DESKTOP;

// Page-side: records frame gaps until stop(); the probe posts an input event
// every 50 ms and notes the longest wait for its handler.
const WATCH = `
  window.__watch = { gaps: [], last: performance.now(), running: true, probeWorst: 0 };
  const frame = (now) => {
    const w = window.__watch;
    w.gaps.push(now - w.last);
    w.last = now;
    if (w.running) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  const probe = () => {
    const sent = performance.now();
    setTimeout(() => {
      window.__watch.probeWorst = Math.max(window.__watch.probeWorst, performance.now() - sent);
      if (window.__watch.running) setTimeout(probe, 50);
    }, 0);
  };
  probe();
  return true;`;
const STOP = `window.__watch.running = false; const w = window.__watch;
  return { longestFrameGapMs: Math.round(Math.max(...w.gaps)), longestTimerDelayMs: Math.round(w.probeWorst) };`;

const setValue = (selector, make) => `
  const input = ${selector};
  const text = ${make};
  Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(input, text);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  window.__started = performance.now();
  return text.length;`;

/**
 * Opens `link`, runs `prepare` (a page script, or null), puts the text made by the page
 * expression `doc` into `selector` and waits for the page expression `done`.
 */
export async function measureInWindow(link, prepare, selector, doc, done) {
  const home = mkdtempSync(join(tmpdir(), 'brambix-bench-'));
  const host = await startHost({ binary, home, args: [link] });
  try {
    await waitFor('the tool', () => host.eval(`return ${selector} !== null`), 30_000);
    await host.eval(`[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Got it')?.click(); return true;`);
    if (prepare) await host.eval(prepare);
    await host.eval(WATCH);
    const characters = await host.eval(setValue(selector, doc));
    await waitFor('the result', () => host.eval(`return ${done}`), 300_000);
    const shownMs = Math.round(await host.eval('return performance.now() - window.__started'));
    return { characters, shownMs, ...(await host.eval(STOP)) };
  } finally {
    await host.stop();
    rmSync(home, { recursive: true, force: true });
  }
}

