// A tool's typed view of the core: its calls with their own argument and result
// types, over the bindings it names. The names are checked against the module once
// per instance; a missing one is reported once and the facade then fails as
// "unavailable" instead of calling something that is not there.
import { CORE_UNAVAILABLE, CoreFailure } from './failure';
import type { CoreError } from './coreModule';
import type { Core } from './loadCore';

export type Facade<F> = ((core: Core) => F) & { readonly bindings: readonly string[] };

export function defineFacade<F>(tool: string, bindings: readonly string[], make: (core: Core) => F): Facade<F> {
  const made = new WeakMap<Core, F | CoreFailure>();
  const facade = (core: Core): F => {
    let entry = made.get(core);
    if (!entry) {
      const missing = bindings.filter((name) => !core.hasBinding(name));
      if (missing.length > 0) {
        console.error(`Failed to find the ${tool} routines ${missing.join(', ')} in the core module`);
        entry = new CoreFailure(CORE_UNAVAILABLE, 'unavailable');
      } else {
        entry = make(core);
      }
      made.set(core, entry);
    }
    if (entry instanceof CoreFailure) throw entry;
    return entry;
  };
  return Object.assign(facade, { bindings });
}

/** Throws the module's own failure (crashed, unavailable); answers an input's error as it is. */
export function inputError(error: CoreError): CoreError {
  if (error.failure) throw new CoreFailure(error.message, error.failure);
  return error;
}
