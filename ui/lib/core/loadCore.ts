// Loads the core's WebAssembly module on first use, in the page or in a worker.
// A failed load is forgotten so that the next use tries again; an instance that
// aborts (out of memory, a trap) is dropped and the next use gets a fresh one.
// Every tool's bindings are in one module, brambix-core, today; a heavy tool can
// get a module of its own by name without the others loading it.
import { callBinding, callHeldBinding, callNumberBinding } from './boundary';
import type { CoreArgument, CoreModule, CoreResult, HeldBytes } from './coreModule';
import { compileCore, compiledCoreNow, instantiateFrom } from './compiledCore';
import { CORE_CRASHED } from './failure';

export const DEFAULT_MODULE = 'brambix-core';

export interface Core {
  // A routine that answers with text or bytes, or with the core's error.
  call(name: string, ...args: CoreArgument[]): CoreResult;
  callText(name: string, ...args: CoreArgument[]): CoreResult<string>;
  // A routine that answers with bytes, left in the module (no copy) until released.
  callHeld(name: string, ...args: CoreArgument[]): CoreResult<HeldBytes>;
  // A routine that answers with a number; NaN when the instance has failed.
  callNumber(name: string, ...args: CoreArgument[]): number;
  // Whether the module has the routine (a facade checks its bindings once).
  hasBinding(name: string): boolean;
}

export type CoreImporter = () => Promise<CoreModule>;

const CRASHED: CoreResult<never> = {
  ok: false,
  error: { message: CORE_CRASHED, failure: 'crashed' },
};

class LoadedCore implements Core {
  private broken = false;

  constructor(
    private readonly module: CoreModule,
    private readonly onBroken: (core: LoadedCore) => void,
  ) {}

  call(name: string, ...args: CoreArgument[]): CoreResult {
    return this.guard(name, CRASHED, () => callBinding(this.module, name, args));
  }

  callText(name: string, ...args: CoreArgument[]): CoreResult<string> {
    const result = this.call(name, ...args);
    if (result.ok && typeof result.value !== 'string') {
      return { ok: false, error: { message: `Failed to read text from ${name}`, failure: 'unavailable' } };
    }
    return result as CoreResult<string>;
  }

  callHeld(name: string, ...args: CoreArgument[]): CoreResult<HeldBytes> {
    const result = this.guard<CoreResult<string | HeldBytes>>(name, CRASHED, () => callHeldBinding(this.module, name, args));
    if (result.ok && typeof result.value === 'string') {
      return { ok: false, error: { message: `Failed to read bytes from ${name}`, failure: 'unavailable' } };
    }
    return result as CoreResult<HeldBytes>;
  }

  callNumber(name: string, ...args: CoreArgument[]): number {
    return this.guard(name, Number.NaN, () => callNumberBinding(this.module, name, args));
  }

  hasBinding(name: string): boolean {
    return typeof this.module[name] === 'function';
  }

  private guard<T>(name: string, fallback: T, run: () => T): T {
    if (this.broken) return fallback;
    if (typeof this.module[name] !== 'function') {
      console.error(`Failed to find the core routine ${name}`);
      return fallback;
    }
    try {
      return run();
    } catch (error) {
      console.error(`Failed to run the core routine ${name}`, error);
      this.broken = true;
      this.onBroken(this);
      return fallback;
    }
  }
}

export function createCoreLoader(importer: CoreImporter, moduleName = DEFAULT_MODULE) {
  let loading: Promise<Core> | null = null;
  let loaded: LoadedCore | null = null;

  const discard = (core: LoadedCore) => {
    if (loaded !== core) return;
    loaded = null;
    loading = null;
  };

  return function loadCore(): Promise<Core> {
    if (!loading) {
      const started = performance.now();
      const attempt = importer().then((module) => {
        // Visible in the browser's performance timeline, and read by bench/ui_load.mjs.
        const label = moduleName === DEFAULT_MODULE ? 'brambix core load' : `${moduleName} load`;
        performance.measure(label, { start: started });
        return (loaded = new LoadedCore(module, discard));
      });
      loading = attempt;
      attempt.catch((error) => {
        console.error('Failed to load the core module', error);
        if (loading === attempt) loading = null;
      });
    }
    return loading;
  };
}

type ModuleFactory = (overrides?: object) => Promise<CoreModule>;

// The modules by name. An import needs a literal name for the bundler to emit the
// module and its .wasm as a chunk of their own, hence a table rather than a template.
const MODULES: Record<string, () => Promise<ModuleFactory>> = {
  'brambix-core': async () => (await import('brambix-core-wasm')).default,
};

// The page compiles the default module once (and hands it to its workers); a
// worker uses what it was handed, else loads the module itself.
async function instantiate(moduleName: string, factory: ModuleFactory): Promise<CoreModule> {
  if (moduleName !== DEFAULT_MODULE) return factory();
  const compiled = typeof window === 'undefined' ? compiledCoreNow() : await compileCore();
  return compiled ? instantiateFrom(compiled, factory) : factory();
}

const loaders = new Map<string, () => Promise<Core>>();

/** The named module's instance (loaded on first use), shared by everything in this page or worker. */
export function loadCore(moduleName: string = DEFAULT_MODULE): Promise<Core> {
  let loader = loaders.get(moduleName);
  if (!loader) {
    const factory = MODULES[moduleName];
    if (!factory) return Promise.reject(new Error(`Failed to find the core module ${moduleName}`));
    loader = createCoreLoader(async () => instantiate(moduleName, await factory()), moduleName);
    loaders.set(moduleName, loader);
  }
  return loader();
}
