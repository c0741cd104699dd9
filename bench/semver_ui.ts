// The Semver Calculator's recomputation for 10,000 versions in each ecosystem, as the
// view runs it (node-semver for npm, the WebAssembly core for the rest), under Node's V8
// over the built module. Prints the median of seven runs after two warm-ups; the
// budget is 100 ms a recomputation.
//   npx vite-node bench/semver_ui.ts   (after bash scripts/build.sh wasm)
import { calculate, type CalculatorInput } from '../ui/tools/semver/calculator';
import type { EcosystemId } from '../ui/tools/semver/ecosystems';
import { loadNodeCore } from '../ui/lib/core/nodeTestCore';
import { semverCore } from '../ui/tools/semver/semverCore';

const BUDGET_MS = 100;
let seed = 7;
const random = (n: number) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};

const VERSIONS: Record<EcosystemId, () => string> = {
  npm: () => `${random(4)}.${random(12)}.${random(12)}${random(5) === 0 ? `-beta.${random(4)}` : ''}`,
  cargo: () => `${random(4)}.${random(12)}.${random(12)}${random(5) === 0 ? `-rc.${random(4)}` : ''}`,
  composer: () => `${random(4)}.${random(12)}${random(2) ? `.${random(12)}` : ''}${random(5) === 0 ? `-beta${random(4)}` : ''}`,
  python: () => `${random(4)}.${random(12)}${random(2) ? `.${random(12)}` : ''}${random(6) === 0 ? `rc${random(4)}` : ''}`,
};
const RANGES: Record<EcosystemId, string> = {
  npm: '^1.2 || ~2.0',
  cargo: '>=1.2, <1.5',
  composer: '^1.2 || ~2.0@beta',
  python: '>=1.2, <2, !=1.5.0',
};

const core = semverCore(await loadNodeCore());
let over = false;
for (const ecosystem of Object.keys(VERSIONS) as EcosystemId[]) {
  const versions = Array.from({ length: 10_000 }, VERSIONS[ecosystem]).join('\n');
  const input: CalculatorInput = { ecosystem, range: RANGES[ecosystem], versions, first: '1.2.0', second: '2.0.0', preid: 'rc' };
  const times: number[] = [];
  for (let run = 0; run < 9; run++) {
    const start = performance.now();
    const output = calculate(core, input);
    if (output.check.checks.length !== 10_000) throw new Error(`${ecosystem}: checked ${output.check.checks.length}`);
    if (run >= 2) times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  const median = times[3];
  over ||= median > BUDGET_MS;
  console.log(`${ecosystem}: ${median.toFixed(1)} ms (budget ${BUDGET_MS} ms) ${median > BUDGET_MS ? 'OVER BUDGET' : 'within budget'}`);
}
process.exitCode = over ? 1 : 0;
