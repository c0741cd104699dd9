// A host subscription that can be cancelled before the host has confirmed it: the
// returned function marks it cancelled at once, so no callback runs afterwards, and
// a confirmation that arrives later is undone straight away.
export function subscribe(
  start: (deliver: (payload: unknown) => void) => Promise<() => void>,
  onPayload: (payload: unknown) => void,
  onFailure: (error: unknown) => void,
): () => void {
  let cancelled = false;
  let remove: (() => void) | null = null;
  start((payload) => {
    if (!cancelled) onPayload(payload);
  }).then(
    (unlisten) => {
      if (cancelled) unlisten();
      else remove = unlisten;
    },
    (error: unknown) => {
      if (!cancelled) onFailure(error);
    },
  );
  return () => {
    cancelled = true;
    remove?.();
    remove = null;
  };
}
