// Loaded view code stays for the rest of the run; a failed load is forgotten so the next
// opening of the tool tries again.
import type { ComponentType } from 'react';
import type { ToolViewLoader } from './viewTable';

export class ViewCache {
  private readonly loaded = new Map<string, ComponentType>();
  private readonly pending = new Map<string, Promise<ComponentType>>();

  constructor(private readonly loaders: ReadonlyMap<string, ToolViewLoader>) {}

  /** Whether a view exists for the id at all. */
  has(id: string): boolean {
    return this.loaders.has(id);
  }

  /** The view, when its code has already arrived. */
  get(id: string): ComponentType | undefined {
    return this.loaded.get(id);
  }

  load(id: string): Promise<ComponentType> {
    const ready = this.loaded.get(id);
    if (ready) return Promise.resolve(ready);
    const inFlight = this.pending.get(id);
    if (inFlight) return inFlight;

    const loader = this.loaders.get(id);
    if (!loader) return Promise.reject(new Error(`No view registered for ${id}`));
    // Started on a later turn, so the pending entry below is in place before it can settle.
    const request = Promise.resolve()
      .then(loader)
      .then((module) => {
        const view = module?.default;
        if (!view) throw new Error(`The view module of ${id} has no default export`);
        this.loaded.set(id, view);
        return view;
      })
      .finally(() => this.pending.delete(id));
    this.pending.set(id, request);
    return request;
  }
}
