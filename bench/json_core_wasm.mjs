// The JSON Viewer's core path alone, stage by stage, in headless Chromium: the
// WebAssembly module is loaded as it is built (no interface), and a generated
// document (bench/json_document.py) is encoded into its memory, read (jsonRead),
// formatted with two spaces (jsonRender, with its line index) and decoded, each stage timed on its own;
// JSON.parse + JSON.stringify(…, null, 2) of the same text is timed beside it.
//   BRAMBIX_WASM_DIR=/tmp/wasm-… node bench/json_core_wasm.mjs
// Environment: BRAMBIX_BENCH_PORT (default 4292), BRAMBIX_BENCH_RUNS (7), BRAMBIX_BENCH_MB (50),
// BRAMBIX_BENCH_TEXT: mixed (the document as generated, some non-ASCII words), ascii
// (non-ASCII characters replaced with "?") or wide (every letter inside a string
// replaced with a CJK ideograph: three UTF-8 bytes each, most of the document outside ASCII).
import { execFileSync } from 'node:child_process';
import { createReadStream, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium } from './browser.mjs';

const root = resolve(import.meta.dirname, '..');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4292);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 7);
const MEGABYTES = Number(process.env.BRAMBIX_BENCH_MB ?? 50);
const TEXT = process.env.BRAMBIX_BENCH_TEXT ?? 'mixed';
if (!['mixed', 'ascii', 'wide'].includes(TEXT)) throw new Error(`BRAMBIX_BENCH_TEXT must be mixed, ascii or wide, not ${TEXT}`);
const wasmDir = process.env.BRAMBIX_WASM_DIR ? resolve(process.env.BRAMBIX_WASM_DIR) : resolve(root, 'build/wasm');

const scratch = mkdtempSync(join(tmpdir(), 'brambix-json-core-'));
const documentPath = join(scratch, 'document.json');
execFileSync('python3', [resolve(root, 'bench/json_document.py'), documentPath, String(MEGABYTES)]);

const files = {
  '/': ['text/html', null],
  '/document.json': ['application/json', documentPath],
  '/brambix-core.mjs': ['text/javascript', join(wasmDir, 'brambix-core.mjs')],
  '/brambix-core.wasm': ['application/wasm', join(wasmDir, 'brambix-core.wasm')],
};
const server = createServer((request, response) => {
  const entry = files[new URL(request.url, 'http://x').pathname];
  if (!entry) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': entry[0] });
  if (entry[1]) createReadStream(entry[1]).pipe(response);
  else response.end('<!doctype html><title>core</title>');
});
await new Promise((done) => server.listen(port, '127.0.0.1', done));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

try {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port}/`);
  const result = await page.evaluate(async ({ runs, kind }) => {
    const { default: createCore } = await import('/brambix-core.mjs');
    const core = await createCore();
    const fetched = await (await fetch('/document.json')).text();
    // Inside strings only (escapes kept), so the document stays the same JSON.
    const wide = (json) =>
      json.replace(/"(?:[^"\\]|\\.)*"/g, (string) =>
        string.replace(/\\u[0-9a-fA-F]{4}|\\.|[a-zA-Z]/g, (part) => (part.length > 1 ? part : String.fromCharCode(0x4e00 + part.charCodeAt(0)))),
      );
    const text = kind === 'ascii' ? fetched.replace(/[^\x00-\x7f]/g, '?') : kind === 'wide' ? wide(fetched) : fetched;
    const encoder = new TextEncoder();
    // The exact size, measured once outside the runs: this benchmark times the core, not the sizing of its input.
    const byteLength = encoder.encode(text).length;
    const decoder = new TextDecoder();
    const words = (handle) => Array.from(core.HEAP32.subarray(handle >>> 2, (handle >>> 2) + 7));
    const utf16 = (value) => {
      const pointer = core.allocate(value.length * 2);
      for (let i = 0; i < value.length; i++) core.HEAPU16[(pointer >>> 1) + i] = value.charCodeAt(i);
      return pointer;
    };
    const indent = utf16('2');
    const query = utf16('');
    const stages = { encode: [], read: [], render: [], decode: [], total: [], engine: [] };
    let same = null;
    let memoryAfterOne = 0;
    let memoryAfterRead = 0;
    for (let run = 0; run <= runs; run++) {
      let t = performance.now();
      const engineOut = JSON.stringify(JSON.parse(text), null, 2);
      const engineTime = performance.now() - t;

      t = performance.now();
      const input = core.allocate(byteLength) >>> 0;
      const { read, written } = encoder.encodeInto(text, core.HEAPU8.subarray(input, input + byteLength));
      if (read !== text.length) throw new Error('the document did not fit its block');
      const t1 = performance.now();
      const readHandle = core.jsonRead(input, written) >>> 0;
      const [readStatus, , readData, readLength] = words(readHandle);
      if (readStatus !== 0) throw new Error('the core did not read the document');
      const summary = JSON.parse(
        new TextDecoder('utf-16le').decode(core.HEAPU8.subarray(readData >>> 0, (readData >>> 0) + readLength * 2)),
      );
      core.releaseResult(readHandle);
      core.deallocate(input);
      if (run === 0) memoryAfterRead = core.HEAPU8.length;
      const t2 = performance.now();
      const renderHandle = core.jsonRender(summary.doc, 0, indent, 1, query, 0) >>> 0;
      const [renderStatus, , data, length] = words(renderHandle);
      if (renderStatus !== 0) throw new Error('the core did not format the document');
      const t3 = performance.now();
      // The text comes first; the line index after it ends with the text's byte length.
      const textLength = new DataView(core.HEAPU8.buffer, (data >>> 0) + (length >>> 0) - 4, 4).getUint32(0, true);
      const output = decoder.decode(core.HEAPU8.subarray(data >>> 0, (data >>> 0) + textLength));
      core.releaseResult(renderHandle);
      core.jsonRelease(summary.doc);
      const t4 = performance.now();
      if (same === null) same = output === engineOut;
      if (run === 0) {
        memoryAfterOne = core.HEAPU8.length;
        continue; // warm-up
      }
      stages.encode.push(t1 - t);
      stages.read.push(t2 - t1);
      stages.render.push(t3 - t2);
      stages.decode.push(t4 - t3);
      stages.total.push(t4 - t);
      stages.engine.push(engineTime);
    }
    return { characters: text.length, byteLength, same, stages, memoryAfterRead, memoryAfterOne, memory: core.HEAPU8.length };
  }, { runs: RUNS, kind: TEXT });
  await browser.close();
  // The fastest run beside the median: on a shared machine it is the steadier figure.
  const show = (name) =>
    `${median(result.stages[name]).toFixed(0).padStart(5)} ms, fastest ${Math.min(...result.stages[name]).toFixed(0).padStart(4)} ms  (${result.stages[name].map((t) => t.toFixed(0)).join(', ')})`;
  const mib = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MiB`;
  console.log(
    `${(result.characters / 1e6).toFixed(1)} M characters (${TEXT}), ${mib(result.byteLength)} of UTF-8, ${RUNS} runs, medians; outputs equal: ${result.same}`,
  );
  console.log(`  encode     ${show('encode')}`);
  console.log(`  jsonRead   ${show('read')}`);
  console.log(`  jsonRender ${show('render')}`);
  console.log(`  decode     ${show('decode')}`);
  console.log(`  core total ${show('total')}`);
  console.log(`  engine     ${show('engine')}   (JSON.parse + JSON.stringify)`);
  console.log(
    `  module memory ${mib(result.memoryAfterOne)} after one format (${(result.memoryAfterOne / result.byteLength).toFixed(2)}x the document; ${mib(result.memoryAfterRead)} after the read), ${mib(result.memory)} after all`,
  );
} finally {
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
