// Libraries and modules are loaded on first use and shared after that; a failed
// load is forgotten, so the next use tries again instead of failing for good.

/** `load` run on the first call and its promise shared by later calls until it fails. */
export function loadOnce<T>(load: () => Promise<T>): () => Promise<T> {
  let loading: Promise<T> | null = null;
  return () => {
    loading ??= load().catch((error: unknown) => {
      loading = null;
      throw error;
    });
    return loading;
  };
}
