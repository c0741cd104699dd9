// Loads the library chunk once; a failed load is forgotten so the next decode tries again.
export type X509 = (typeof import('./x509Library'))['x509'];

let loading: Promise<X509> | null = null;

export function loadX509(): Promise<X509> {
  loading ??= import('./x509Library').then(
    (chunk) => chunk.x509,
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}
