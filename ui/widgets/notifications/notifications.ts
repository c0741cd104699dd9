import type { ExternalToast } from 'sonner';
import { loadOnce } from '../../lib/async/loadOnce';

type Sonner = typeof import('sonner');

export interface NotificationOptions {
  description?: string;
  /** How long it stays, in ms; 4000 when not given. */
  duration?: number;
  /** A later notification with the same id replaces this one. */
  id?: string;
  action?: { label: string; onClick: () => void };
}

function toToastOptions(options: NotificationOptions | undefined, id: string | number): ExternalToast {
  const { description, duration, action } = options ?? {};
  return {
    description,
    duration,
    id,
    action: action && { label: action.label, onClick: () => action.onClick() },
  };
}

// The notification library is not part of the page's first load: it is fetched when
// the page is idle or when the first notification comes, and notifications made
// before the one host has it on screen wait for it, in order.
let library: Sonner | null = null;
let hostReady = false;
let waiting: ((sonner: Sonner) => void)[] = [];
let lastId = 0;
const readyListeners = new Set<(sonner: Sonner) => void>();

/** Fetches the library once (again after a failed fetch); the host draws notifications as soon as it has it. */
export const loadNotificationLibrary: () => Promise<Sonner> = loadOnce(() =>
  import('sonner').then((sonner) => {
    library = sonner;
    readyListeners.forEach((listener) => listener(sonner));
    return sonner;
  }),
);

/** The library once fetched, else null. */
export function notificationLibrary(): Sonner | null {
  return library;
}

/** Told once when the library arrives. */
export function onNotificationLibrary(listener: (sonner: Sonner) => void): () => void {
  readyListeners.add(listener);
  return () => readyListeners.delete(listener);
}

/** Called by the host once it listens (true) or when it goes away (false). */
export function setNotificationHostReady(ready: boolean): void {
  hostReady = ready;
  if (!ready || !library) return;
  const sonner = library;
  const queued = waiting;
  waiting = [];
  queued.forEach((run) => run(sonner));
}

function withLibrary(run: (sonner: Sonner) => void): void {
  if (library && hostReady) {
    run(library);
    return;
  }
  waiting.push(run);
  loadNotificationLibrary().catch((error: unknown) => console.error('Failed to load notifications:', error));
}

function post(kind: 'show' | 'success' | 'error', text: string, options?: NotificationOptions): string | number {
  const id = options?.id ?? `notification-${++lastId}`;
  withLibrary(({ toast }) => {
    const toastOptions = toToastOptions(options, id);
    if (kind === 'show') toast(text, toastOptions);
    else toast[kind](text, toastOptions);
  });
  return id;
}

/** Short messages at the bottom right; shown by the one `NotificationHost` on the page. */
export const notifications = {
  show(text: string, options?: NotificationOptions): string | number {
    return post('show', text, options);
  },
  success(text: string, options?: NotificationOptions): string | number {
    return post('success', text, options);
  },
  error(text: string, options?: NotificationOptions): string | number {
    return post('error', text, options);
  },
  dismissAll(): void {
    waiting = [];
    library?.toast.dismiss();
  },
};
