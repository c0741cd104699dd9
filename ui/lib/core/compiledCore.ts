// The core's WebAssembly, compiled once per page. The page instantiates its own
// core from it and hands it to every core worker it starts, so a worker started
// again (after a newer input or a time-out stopped the last one) does not fetch
// and compile the 2 MB binary once more. A worker keeps what it was handed.
import binaryUrl from 'brambix-core-binary?url';
import { loadOnce } from '../async/loadOnce';

let compiled: WebAssembly.Module | null = null;

const compileOnce = loadOnce(async (): Promise<WebAssembly.Module> => {
  try {
    return await WebAssembly.compileStreaming(fetch(binaryUrl));
  } catch {
    // A server that does not call it application/wasm: compile the bytes instead.
    const response = await fetch(binaryUrl);
    return WebAssembly.compile(await response.arrayBuffer());
  }
});

/** The compiled module; null when it could not be compiled (each instance then loads its own). */
export function compileCore(): Promise<WebAssembly.Module | null> {
  return compileOnce().then(
    (module) => (compiled = module),
    (error: unknown) => {
      console.error('Failed to compile the core module', error);
      return null;
    },
  );
}

/** The module if it is already compiled (or handed over, in a worker). */
export function compiledCoreNow(): WebAssembly.Module | null {
  return compiled;
}

/** In a worker: the module the page handed over. */
export function receiveCompiledCore(module: WebAssembly.Module): void {
  compiled = module;
}

/**
 * Makes an instance from a compiled module rather than from the network. The
 * module's own start-up cannot see a failure inside the hook, so it is raced here.
 */
export function instantiateFrom<M>(module: WebAssembly.Module, factory: (overrides: object) => Promise<M>): Promise<M> {
  return new Promise<M>((resolve, reject) => {
    const instantiateWasm = (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
    ) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), reject);
      return {};
    };
    factory({ instantiateWasm }).then(resolve, reject);
  });
}
