// Loads the core's WebAssembly module on first use, in the page or in a worker.
// A failed load is forgotten so that the next use tries again; an instance that
// aborts (out of memory, a trap) is dropped and the next use gets a fresh one.
import { callBinding, callHeldBinding, callNumberBinding } from './boundary';
import type { CoreArgument, CoreModule, CoreResult, HeldBytes } from './coreModule';

export interface Core {
  // A routine that answers with text or bytes, or with the core's error.
  call(name: string, ...args: CoreArgument[]): CoreResult;
  callText(name: string, ...args: CoreArgument[]): CoreResult<string>;
  // A routine that answers with bytes, left in the module (no copy) until released.
  callHeld(name: string, ...args: CoreArgument[]): CoreResult<HeldBytes>;
  // A routine that answers with a number; NaN when the instance has failed.
  callNumber(name: string, ...args: CoreArgument[]): number;
}

export type CoreImporter = () => Promise<CoreModule>;

const CRASHED: CoreResult<never> = {
  ok: false,
  error: { message: 'The processing module stopped unexpectedly. Try again.', failure: 'crashed' },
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

export function createCoreLoader(importer: CoreImporter) {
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
        performance.measure('brambix core load', { start: started });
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

export const loadCore = createCoreLoader(async () => {
  const { default: createBrambixCore } = await import('brambix-core-wasm');
  return createBrambixCore();
});
