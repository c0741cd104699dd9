// The Semver Calculator's worker: long ranges and version lists are checked off the page's thread.
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import type { Core } from '../../lib/core/loadCore';
import { calculate, type CalculatorInput } from './calculator';
import { semverCore } from './semverCore';

serveCoreTasks({
  run: (core: Core, input: CalculatorInput) => calculate(semverCore(core), input),
});
