// For unit tests under Node: the core's WebAssembly module as built for the browser
// (build/wasm, or BRAMBIX_WASM_DIR), loaded with its bytes handed over so that it
// does not try to fetch them.
import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { createCoreLoader, type Core } from '../core/loadCore';
import type { CoreModule } from '../core/coreModule';

// Tests run from the repository's root; under jsdom import.meta.url is not a file address.
const wasmDir = process.env.BRAMBIX_WASM_DIR ?? resolve(process.cwd(), 'build/wasm');

export async function loadNodeCore(): Promise<Core> {
  const binary = `${wasmDir}/brambix-core.wasm`;
  if (!existsSync(binary)) throw new Error(`Failed to find ${binary}: build it first (bash scripts/build.sh wasm)`);
  const { default: create } = await import('brambix-core-wasm');
  return createCoreLoader(() => create({ wasmBinary: readFileSync(binary) }) as Promise<CoreModule>)();
}
