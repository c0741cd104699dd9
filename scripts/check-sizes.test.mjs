// The size check over a small build: the first load is what index.html names, lazy
// chunks are the rest, the core module is found by name among other .wasm files, and
// a figure over its budget, or a module without one, is reported as over.
//   node --test scripts/check-sizes.test.mjs
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { checkSizes, moduleAsset } from './sizes.mjs';

// Random bytes do not compress, so each file's gzip size is about its raw size.
function build(files) {
  const root = mkdtempSync(join(tmpdir(), 'sizes-'));
  for (const [path, size] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), typeof size === 'string' ? size : randomBytes(size));
  }
  return root;
}

const html = '<script type="module" src="/assets/index-AbCd1234.js"></script><link rel="stylesheet" href="/assets/index-Ef56gh78.css">';
const files = {
  'ui/index.html': html,
  'ui/assets/index-AbCd1234.js': 3000,
  'ui/assets/index-Ef56gh78.css': 1000,
  'ui/assets/JsonViewer-Zz99yy88.js': 5000,
  'ui/assets/avif_enc-Qq11ww22.wasm': 9000,
  'ui/assets/brambix-core-Xx00aa11.wasm': 7000,
  'wasm/brambix-core.wasm': 7000,
};

test('each figure is held to its own budget', () => {
  const root = build(files);
  try {
    const check = (budgets) =>
      checkSizes({ uiDir: join(root, 'ui'), wasmDir: join(root, 'wasm'), budgets })
        .filter((line) => line.over)
        .map((line) => line.label.replace(/ \(.*\)/, ''));
    const roomy = { firstLoad: { gzip: 6000 }, modules: { 'brambix-core': { raw: 8000, gzip: 8000 } }, lazyChunk: { gzip: 6000 } };
    assert.deepEqual(check(roomy), []);
    const cases = [
      [{ ...roomy, firstLoad: { gzip: 4000 } }, ['first load gzip']],
      [{ ...roomy, modules: { 'brambix-core': { raw: 6000, gzip: 8000 } } }, ['module brambix-core raw']],
      [{ ...roomy, modules: {} }, ['module brambix-core raw', 'module brambix-core gzip']],
      [{ ...roomy, lazyChunk: { gzip: 4000 } }, ['largest lazy chunk gzip']],
    ];
    for (const [budgets, over] of cases) assert.deepEqual(check(budgets), over);
  } finally {
    rmSync(root, { recursive: true });
  }
});

test('the core module is found by its name, not as the first .wasm', () => {
  const root = build(files);
  try {
    assert.equal(moduleAsset(join(root, 'ui'), 'brambix-core'), 'assets/brambix-core-Xx00aa11.wasm');
    assert.throws(() => moduleAsset(join(root, 'ui'), 'brambix-mail'), /Failed to find one brambix-mail module/);
  } finally {
    rmSync(root, { recursive: true });
  }
});
