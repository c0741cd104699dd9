// The Color Palette's image simulation in headless Chromium: a generated 1600 × 1000
// RGBA image simulated (deuteranopia, full severity) by the core in 200,000-pixel
// slices, each copied into the module, run through colorPaletteSimulate and copied
// back, as the view does; beside it the same table-driven loop in plain JavaScript
// (the same two tables, in the engine's doubles). Both outputs are compared first.
//   node bench/color_simulation_wasm.mjs        (after bash scripts/build.sh wasm)
// Environment: BRAMBIX_WASM_DIR (build/wasm), BRAMBIX_BENCH_PORT (4293), BRAMBIX_BENCH_RUNS (7).
import { createReadStream } from 'node:fs';
import { createServer } from 'node:http';
import { join, resolve } from 'node:path';
import { launchChromium } from './browser.mjs';

const root = resolve(import.meta.dirname, '..');
const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4293);
const RUNS = Number(process.env.BRAMBIX_BENCH_RUNS ?? 7);
const wasmDir = process.env.BRAMBIX_WASM_DIR ? resolve(process.env.BRAMBIX_WASM_DIR) : resolve(root, 'build/wasm');

const files = {
  '/': ['text/html', null],
  '/brambix-core.mjs': ['text/javascript', join(wasmDir, 'brambix-core.mjs')],
  '/brambix-core.wasm': ['application/wasm', join(wasmDir, 'brambix-core.wasm')],
};
const server = createServer((request, response) => {
  const entry = files[new URL(request.url, 'http://x').pathname];
  if (!entry) return response.writeHead(404).end();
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
  const result = await page.evaluate(async ({ runs }) => {
    const { default: createCore } = await import('/brambix-core.mjs');
    const core = await createCore();
    const width = 1600;
    const height = 1000;
    const pixels = new Uint8Array(width * height * 4);
    let seed = 12345;
    for (let i = 0; i < pixels.length; i++) pixels[i] = (seed = (seed * 1103515245 + 12345) >>> 0) >>> 24;
    const slice = 200_000 * 4;
    const type = new TextEncoder().encode('deutan');
    const words = (handle) => Array.from(core.HEAP32.subarray(handle >>> 2, (handle >>> 2) + 7));

    const viaCore = (slices) => {
      const out = new Uint8Array(pixels.length);
      const typePointer = core.allocate(type.length) >>> 0;
      core.HEAPU8.set(type, typePointer);
      for (let at = 0; at < pixels.length; at += slice) {
        const t = performance.now();
        const part = pixels.subarray(at, Math.min(pixels.length, at + slice));
        const input = core.allocate(part.length) >>> 0;
        core.HEAPU8.set(part, input);
        const handle = core.colorPaletteSimulate(input, part.length, typePointer, type.length, 100) >>> 0;
        const [status, , data, length] = words(handle);
        if (status !== 0) throw new Error('the core did not simulate the slice');
        out.set(core.HEAPU8.subarray(data >>> 0, (data >>> 0) + length), at);
        core.releaseResult(handle);
        core.deallocate(input);
        slices.push(performance.now() - t);
      }
      core.deallocate(typePointer);
      return out;
    };

    // The same loop in JavaScript: Machado et al. deuteranopia at full severity. The check
    // repeats the core's fixed point (exact in doubles), so the bytes must be equal.
    const m = [0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.01182, 0.04294, 0.968881];
    const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
    const toLinear = new Float64Array(256);
    const toLinearFixed = new Int32Array(256);
    for (let i = 0; i < 256; i++) {
      toLinear[i] = linear(i / 255);
      toLinearFixed[i] = Math.round(toLinear[i] * 2 ** 15);
    }
    const mFixed = m.map((v) => Math.round(v * 2 ** 14));
    const toByte = new Uint8Array(4096);
    for (let i = 0; i < 4096; i++) {
      const c = i / 4095;
      const s = c <= 0.0031308 ? c * 12.92 : 1.055 * c ** (1 / 2.4) - 0.055;
      toByte[i] = Math.round(s * 255);
    }
    const ONE = 2 ** 29;
    const quantiseExact = (sum) => toByte[Math.floor(((sum < 0 ? 0 : sum > ONE ? ONE : sum) * 4095 + ONE / 2) / ONE)];
    const viaJsExact = () => {
      const out = new Uint8Array(pixels.length);
      const f = mFixed;
      for (let at = 0; at + 3 < pixels.length; at += 4) {
        const r = toLinearFixed[pixels[at]];
        const g = toLinearFixed[pixels[at + 1]];
        const b = toLinearFixed[pixels[at + 2]];
        out[at] = quantiseExact(f[0] * r + f[1] * g + f[2] * b);
        out[at + 1] = quantiseExact(f[3] * r + f[4] * g + f[5] * b);
        out[at + 2] = quantiseExact(f[6] * r + f[7] * g + f[8] * b);
        out[at + 3] = pixels[at + 3];
      }
      return out;
    };
    // The timed loop: what a page would write, in the engine's doubles.
    const quantise = (v) => toByte[((v < 0 ? 0 : v > 1 ? 1 : v) * 4095 + 0.5) | 0];
    const viaJs = () => {
      const out = new Uint8Array(pixels.length);
      for (let at = 0; at + 3 < pixels.length; at += 4) {
        const r = toLinear[pixels[at]];
        const g = toLinear[pixels[at + 1]];
        const b = toLinear[pixels[at + 2]];
        out[at] = quantise(m[0] * r + m[1] * g + m[2] * b);
        out[at + 1] = quantise(m[3] * r + m[4] * g + m[5] * b);
        out[at + 2] = quantise(m[6] * r + m[7] * g + m[8] * b);
        out[at + 3] = pixels[at + 3];
      }
      return out;
    };

    const coreOut = viaCore([]);
    const count = (other) => other.reduce((sum, value, i) => sum + (value !== coreOut[i] ? 1 : 0), 0);
    const differing = count(viaJsExact());
    const plainDiffering = count(viaJs());
    const coreTimes = [];
    const jsTimes = [];
    const sliceTimes = [];
    for (let run = 0; run < runs; run++) {
      let t = performance.now();
      viaCore(sliceTimes);
      coreTimes.push(performance.now() - t);
      t = performance.now();
      viaJs();
      jsTimes.push(performance.now() - t);
    }
    return { differing, plainDiffering, bytes: coreOut.length, coreTimes, jsTimes, sliceTimes };
  }, { runs: RUNS });
  await browser.close();
  const coreMedian = median(result.coreTimes);
  const jsMedian = median(result.jsTimes);
  console.log(`1600 × 1000 pixels, deuteranopia at 100%, ${RUNS} runs; bytes that differ between core and JavaScript: ${result.differing} of ${result.bytes}`);
  console.log(`  (the timed JavaScript loop in doubles differs from the core in ${result.plainDiffering} bytes, by rounding at step edges: the core works in fixed point)`);
  console.log(`  core (8 slices, copies included)  median ${coreMedian.toFixed(1)} ms, fastest ${Math.min(...result.coreTimes).toFixed(1)} ms`);
  console.log(`  plain JavaScript loop             median ${jsMedian.toFixed(1)} ms, fastest ${Math.min(...result.jsTimes).toFixed(1)} ms`);
  console.log(`  ratio ${(jsMedian / coreMedian).toFixed(1)}×; slowest slice ${Math.max(...result.sliceTimes).toFixed(1)} ms, median slice ${median(result.sliceTimes).toFixed(1)} ms`);
  if (result.differing !== 0) process.exitCode = 1;
} finally {
  server.close();
}
