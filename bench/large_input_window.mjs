// Large inputs in the desktop window (WebKitGTK), run through large_input_window.sh,
// which provides the display and the D-Bus session: a JSON document of SIZE_MB put
// into the JSON Viewer, and Base64 of SIZE_MB decoded in the Base64 tool. For each:
// the time until the result shows, the longest gap between the page's animation
// frames meanwhile (how long the window stood still), and whether the page's
// thread was free to answer an input event within 100 ms throughout.
//   node bench/large_input_window.mjs [SIZE_MB]   (BRAMBIX_DESKTOP: the host executable)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startHost, waitFor } from '../host/tests/e2e/hostProcess.mjs';

const binary = process.env.BRAMBIX_DESKTOP;
const sizeMb = Number(process.argv[2] ?? 20);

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

const JSON_DOC = `(() => {
  const items = [];
  let length = 2;
  for (let i = 0; length < ${sizeMb} * 1e6; i++) {
    const item = JSON.stringify({ id: i, name: 'item ' + i, tags: ['a', 'b', 'ç'], price: i * 1.25, active: i % 3 === 0 });
    items.push(item);
    length += item.length + 1;
  }
  return '[' + items.join(',') + ']';
})()`;
const BASE64_DOC = `(() => {
  const bytes = new Uint8Array(Math.floor(${sizeMb} * 1e6 * 3 / 4));
  for (let i = 0; i < bytes.length; i += 65536) crypto.getRandomValues(bytes.subarray(i, i + 65536));
  return bytes.toBase64 ? bytes.toBase64() : btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
})()`;

async function measure(link, prepare, selector, doc, done) {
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

const results = {
  json: await measure(
    'brambixapp://tool/json-viewer',
    null,
    `document.getElementById('json-viewer-input')`,
    JSON_DOC,
    `document.querySelectorAll('.json-output-code').length > 1`,
  ),
  base64: await measure(
    'brambixapp://tool/base64',
    `[...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim() === 'Decode')?.click(); return true;`,
    `document.querySelector('textarea')`,
    BASE64_DOC,
    `/ in · .* out/.test(document.querySelector('.workspace-status')?.textContent ?? '')`,
  ),
};
console.log(`Large inputs in the desktop window (${sizeMb} MB):`);
console.table(results);
