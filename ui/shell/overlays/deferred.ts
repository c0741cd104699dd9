import { createElement, lazy, Suspense, type ComponentType } from 'react';
import { loadOnce } from '../../lib/async/loadOnce';

/** A component whose code is fetched on first use, or earlier through `preload`. */
export interface Deferred<P extends object> {
  Component: ComponentType<P>;
  /** Starts fetching the code; the same promise on every call until a fetch fails, then a new fetch. */
  preload: () => Promise<ComponentType<P>>;
  /** Whether the code has arrived. */
  isLoaded: () => boolean;
}

/**
 * Runs `open` once the component's code is there: at once when it is, so a dialog
 * opens in the same frame as before; else when it arrives, so that nothing counts
 * as open while nothing shows. A fetch that fails is logged and opens nothing.
 */
export function whenLoaded<P extends object>(component: Deferred<P>, open: () => void): void {
  if (component.isLoaded()) {
    open();
    return;
  }
  component.preload().then(open, (error: unknown) => console.error('Failed to load part of the interface:', error));
}

/**
 * Keeps a component out of the first load. Once its code has arrived (after a
 * preload, say) it renders at once: the thenable handed to `lazy` answers
 * synchronously then, so the first open neither waits a frame nor loses keystrokes.
 * Until then it renders nothing, and appears when the code arrives. A fetch that
 * fails is logged and the component renders nothing, so the frame stays usable;
 * the next render or preload fetches again.
 */
export function deferred<P extends object>(load: () => Promise<ComponentType<P>>): Deferred<P> {
  let loaded: ComponentType<P> | null = null;
  const preload = loadOnce(() => load().then((component) => (loaded = component)));
  // React keeps a lazy component's outcome for good, so after a failed fetch the next
  // render goes through a fresh one.
  const makeLazy = () =>
    lazy(
      () =>
        ({
          then(resolve: (module: { default: ComponentType<P> }) => void) {
            if (loaded) resolve({ default: loaded });
            else
              preload().then(
                (component) => resolve({ default: component }),
                (error: unknown) => {
                  console.error('Failed to load part of the interface:', error);
                  Lazy = makeLazy();
                  resolve({ default: () => null });
                },
              );
          },
        }) as Promise<{ default: ComponentType<P> }>,
    );
  let Lazy = makeLazy();
  function Component(props: P) {
    return createElement(Suspense, { fallback: null }, createElement(Lazy as ComponentType<P>, props));
  }
  return { Component, preload, isLoaded: () => loaded !== null };
}
