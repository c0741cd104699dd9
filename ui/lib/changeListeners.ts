/** The listeners of a small in-memory store, in the shape React's useSyncExternalStore reads. */
export interface ChangeListeners {
  subscribe(listener: () => void): () => void;
  notify(): void;
}

export function createChangeListeners(): ChangeListeners {
  const listeners = new Set<() => void>();
  return {
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    notify() {
      for (const listener of listeners) listener();
    },
  };
}
