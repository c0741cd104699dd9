// For unit tests under Node: the core's WebAssembly module as built for the browser
// (build/wasm, or BRAMBIX_WASM_DIR), loaded with its bytes handed over so that it
// does not try to fetch them. Every tool's view tests run against this real core.
import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { createCoreLoader, type Core } from './loadCore';
import type { CoreModule } from './coreModule';

// Tests run from the repository's root; under jsdom import.meta.url is not a file address.
const wasmDir = process.env.BRAMBIX_WASM_DIR ?? resolve(process.cwd(), 'build/wasm');

/** A loader like `loadCore`'s, over the built module: a crashed instance is replaced. */
export function createNodeCoreLoader(moduleName = 'brambix-core'): () => Promise<Core> {
  const binary = `${wasmDir}/${moduleName}.wasm`;
  return createCoreLoader(async () => {
    if (!existsSync(binary)) throw new Error(`Failed to find ${binary}: build it first (bash scripts/build.sh wasm)`);
    const { default: create } = await import('brambix-core-wasm');
    return (await create({ wasmBinary: readFileSync(binary) })) as CoreModule;
  });
}

export async function loadNodeCore(): Promise<Core> {
  return createNodeCoreLoader()();
}
