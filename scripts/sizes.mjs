// What the interface and the core's WebAssembly modules weigh, and the budgets they
// are held to. Sizes are deterministic, so the test command checks them
// (scripts/check-sizes.mjs); bench/ui_load.mjs prints the same figures beside its
// timings. A budget is raised only in a commit that says why.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const KiB = 1024;

export const BUDGETS = {
  // What the entry page loads before its first paint, gzipped. 120 KiB was met at
  // 106 KiB and lost as the catalog grew to 62 tools (123.9 KiB): held just above that
  // until the shell is trimmed again.
  firstLoad: { gzip: 126 * KiB },
  // Each of the core's modules (build/wasm/<name>.wasm), loaded on a tool's first use.
  // 768 KiB raw and 320 KiB gzipped held for the first three tools; every tool's
  // bindings share brambix-core today (1975.7 KiB raw, 732.5 KiB gzipped), so it is held
  // just above that until it is split by need, when each module gets its own budget.
  modules: {
    'brambix-core': { raw: 2000 * KiB, gzip: 745 * KiB },
  },
  // The largest script or style sheet fetched after the first load (a tool's view or
  // worker with its libraries), gzipped, so that a library pulled in by accident shows.
  // Today the DB Diagram's SQL converter worker, 2630.6 KiB gzipped (15.1 MiB raw).
  lazyChunk: { gzip: 2700 * KiB },
};

export const gzipSize = (bytes) => gzipSync(bytes, { level: 9 }).length;
export const brotliSize = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
export const kib = (n) => `${(n / KiB).toFixed(1)} KiB`;

const sizeOf = (path) => {
  const bytes = readFileSync(path);
  return { raw: bytes.length, gzip: gzipSize(bytes) };
};

/** The entry page and what it names with src or href (scripts, preloads, styles): the first load. */
export function firstLoadFiles(uiDir) {
  const html = readFileSync(join(uiDir, 'index.html'), 'utf8');
  return ['index.html', ...new Set([...html.matchAll(/(?:src|href)="\/([^"]+)"/g)].map((m) => m[1]))];
}

export function firstLoadSize(uiDir) {
  return firstLoadFiles(uiDir)
    .map((file) => sizeOf(join(uiDir, file)))
    .reduce((a, b) => ({ raw: a.raw + b.raw, gzip: a.gzip + b.gzip }));
}

/** The built asset of a core module, found by its name (Vite adds a hash: brambix-core-1a2b3c.wasm). */
export function moduleAsset(uiDir, name) {
  const pattern = new RegExp(`^${name}-[\\w-]{8}\\.wasm$`);
  const found = readdirSync(join(uiDir, 'assets')).filter((file) => pattern.test(file));
  if (found.length !== 1) throw new Error(`Failed to find one ${name} module in ${uiDir}/assets (found ${found.length})`);
  return `assets/${found[0]}`;
}

/** Each .wasm of the core's build, by name, raw and gzipped. */
export function moduleSizes(wasmDir) {
  return readdirSync(wasmDir)
    .filter((file) => file.endsWith('.wasm'))
    .sort()
    .map((file) => ({ name: file.slice(0, -'.wasm'.length), ...sizeOf(join(wasmDir, file)) }));
}

/** The largest script or style sheet outside the first load, gzipped. */
export function largestLazyChunk(uiDir) {
  const first = new Set(firstLoadFiles(uiDir));
  return readdirSync(join(uiDir, 'assets'))
    .filter((file) => /\.(js|css)$/.test(file) && !first.has(`assets/${file}`))
    .map((file) => ({ file, ...sizeOf(join(uiDir, 'assets', file)) }))
    .reduce((a, b) => (b.gzip > a.gzip ? b : a), { file: '(none)', raw: 0, gzip: 0 });
}

/**
 * Every figure beside its budget: { label, size, budget, over }. A module without a
 * budget is reported as over, so that a new module comes with its budget.
 */
export function checkSizes({ uiDir, wasmDir, budgets = BUDGETS }) {
  const lines = [];
  const line = (label, size, budget) => lines.push({ label, size, budget, over: budget === undefined || size > budget });
  const first = firstLoadSize(uiDir);
  line(`first load (${firstLoadFiles(uiDir).length} files) gzip`, first.gzip, budgets.firstLoad.gzip);
  for (const module of moduleSizes(wasmDir)) {
    const budget = budgets.modules[module.name];
    line(`module ${module.name} raw`, module.raw, budget?.raw);
    line(`module ${module.name} gzip`, module.gzip, budget?.gzip);
  }
  const lazy = largestLazyChunk(uiDir);
  line(`largest lazy chunk (${lazy.file}) gzip`, lazy.gzip, budgets.lazyChunk.gzip);
  return lines;
}
