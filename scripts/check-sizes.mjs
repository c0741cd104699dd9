// Checks the built interface and the core's modules against their size budgets
// (scripts/sizes.mjs): one line each, and exit status 1 when any is over.
//   node scripts/check-sizes.mjs   (after scripts/build.sh wasm ui; BRAMBIX_UI_OUT and
//                                   BRAMBIX_WASM_DIR pick other builds)
import { join, resolve } from 'node:path';
import { checkSizes, kib } from './sizes.mjs';

const root = resolve(import.meta.dirname, '..');
const lines = checkSizes({
  uiDir: process.env.BRAMBIX_UI_OUT ?? join(root, 'build/ui'),
  wasmDir: process.env.BRAMBIX_WASM_DIR ?? join(root, 'build/wasm'),
});
for (const { label, size, budget, over } of lines) {
  const limit = budget === undefined ? 'no budget' : `budget ${kib(budget)}`;
  console.log(`${over ? 'OVER BUDGET' : 'within'}  ${label}: ${kib(size)} (${limit})`);
}
const over = lines.filter((line) => line.over);
if (over.length) {
  console.error(`${over.length} size${over.length === 1 ? '' : 's'} over budget; see scripts/sizes.mjs.`);
  process.exitCode = 1;
}
