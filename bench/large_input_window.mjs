// Large inputs in the desktop window (WebKitGTK), run through large_input_window.sh,
// which provides the display and the D-Bus session: a JSON document of SIZE_MB put
// into the JSON Viewer, and Base64 of SIZE_MB decoded in the Base64 tool. For each:
// the time until the result shows, the longest gap between the page's animation
// frames meanwhile (how long the window stood still), and whether the page's
// thread was free to answer an input event within 100 ms throughout.
//   node bench/large_input_window.mjs [SIZE_MB]   (BRAMBIX_DESKTOP: the host executable)
import { measureInWindow as measure } from './window_watch.mjs';

const sizeMb = Number(process.argv[2] ?? 20);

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
