// Tests of views and facades run against the real core as built for the browser
// (build/wasm, or BRAMBIX_WASM_DIR), its bytes handed over so that it does not try to
// fetch them. In a test file:
//   vi.mock('<…>/lib/core/loadCore', (original) => import('<…>/lib/testing/realCore').then((m) => m.withRealCore(original)));
// vi.mock is hoisted above the file's imports, so its factory imports this file itself;
// and nothing here may import loadCore, which is the module being replaced.
import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { CoreModule } from '../core/coreModule';

type LoadCoreModule = typeof import('../core/loadCore');

// Tests run from the repository's root; under jsdom import.meta.url is not a file address.
const wasmDir = process.env.BRAMBIX_WASM_DIR ?? resolve(process.cwd(), 'build/wasm');

/** ui/lib/core/loadCore as it is, but with loadCore loading the built module (a crashed instance is replaced). */
export async function withRealCore(importOriginal: () => Promise<unknown>): Promise<LoadCoreModule> {
  const original = (await importOriginal()) as LoadCoreModule;
  const binary = `${wasmDir}/brambix-core.wasm`;
  const loadCore = original.createCoreLoader(async () => {
    if (!existsSync(binary)) throw new Error(`Failed to find ${binary}: build it first (bash scripts/build.sh wasm)`);
    const { default: create } = await import('brambix-core-wasm');
    return (await create({ wasmBinary: readFileSync(binary) })) as CoreModule;
  });
  return { ...original, loadCore };
}
