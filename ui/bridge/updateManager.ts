// Decides when to look for an update, follows the download and installs at quit.
// The host's update service fetches, verifies and unpacks; this side holds the state
// the shell shows and puts the host's steps in order. Everything runs on the page's
// one thread, so the status checks at the start of each operation are the only guard
// needed to keep checks and downloads from overlapping.
import type { HostChannel } from './hostChannel';
import { subscribe } from './subscription';
import { IDLE_UPDATE_STATE, type UpdateOperations, type UpdateSnapshot, type UpdateState } from './updateState';

export const FIRST_CHECK_DELAY_MS = 15_000;
export const CHECK_INTERVAL_MS = 6 * 60 * 60 * 1000;
export const CHECK_TIME_LIMIT_MS = 30_000;

export const UPDATE_EVENTS = {
  installAndQuit: 'install-update-and-quit',
  downloadProgress: 'update://download-progress',
} as const;

export interface UpdateTimers {
  setTimeout(run: () => void, ms: number): unknown;
  setInterval(run: () => void, ms: number): unknown;
}

export type UpdateManager = UpdateOperations;

/** What a successful check offered; the host keeps the address and signature itself. */
interface PendingUpdate {
  version: string;
  date: string | null;
  body: string | null;
  /** The package manager updates this copy: nothing to download or install here. */
  packageManaged: boolean;
}

// Read at call time, so that timers faked after creation still apply.
const globalTimers: UpdateTimers = {
  setTimeout: (run, ms) => globalThis.setTimeout(run, ms),
  setInterval: (run, ms) => globalThis.setInterval(run, ms),
};

/** The error's own message, else its text form, else the fallback. */
function errorMessage(error: unknown, fallback: string): string {
  if (error === undefined || error === null) return fallback;
  const own =
    typeof error === 'object' && 'message' in error && typeof error.message === 'string' ? error.message : '';
  return own || String(error) || fallback;
}

function textOrNull(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

function readOffer(answer: unknown): PendingUpdate | null {
  if (answer === null || answer === undefined) return null;
  if (typeof answer === 'object' && typeof (answer as { version?: unknown }).version === 'string') {
    const offer = answer as Record<string, unknown>;
    if (offer.version !== '') {
      return {
        version: offer.version as string,
        date: textOrNull(offer.date),
        body: textOrNull(offer.body),
        packageManaged: offer.packageManaged === true,
      };
    }
  }
  throw new Error('The update service gave an answer that could not be read.');
}

export function createUpdateManager(host: HostChannel, timers: UpdateTimers = globalTimers): UpdateManager {
  // The host's failures are kept as they come: the state's message is read from them.
  const call = <T = unknown>(command: string, args: Record<string, unknown> = {}) =>
    host.invoke(command, args) as Promise<T>;

  let state: UpdateState = IDLE_UPDATE_STATE;
  let pending: PendingUpdate | null = null;
  let autoUpdate = true;
  let scheduleStarted = false;
  let quitListenerInstalled = false;
  let quitting = false;
  const subscribers = new Set<(state: UpdateState) => void>();
  let runningVersion: Promise<string> | null = null;

  function setState(next: UpdateState): void {
    state = next;
    for (const subscriber of [...subscribers]) {
      try {
        subscriber({ ...state });
      } catch (error) {
        console.error('Failed to deliver the update state:', error);
      }
    }
  }

  // The running version does not change during a run; a failed read is tried again next time.
  function readRunningVersion(): Promise<string> {
    runningVersion ??= call<string>('app_version').catch((error: unknown) => {
      runningVersion = null;
      throw error;
    });
    return runningVersion;
  }

  async function snapshot(): Promise<UpdateSnapshot> {
    const currentVersion = await readRunningVersion();
    return { ...state, currentVersion };
  }

  /** Turns the host's progress events into the state; `ready` settles once the host listens. */
  function followDownloadProgress(): { ready: Promise<void>; stop: () => void } {
    let total = 0;
    let received = 0;

    const show = (progress: number | undefined) => {
      if (state.status !== 'downloading' || state.progress === progress) return;
      const { progress: _old, ...rest } = state;
      setState(progress === undefined ? rest : { ...rest, progress });
    };

    const onEvent = (payload: unknown) => {
      if (typeof payload !== 'object' || payload === null) return;
      const event = payload as { event?: unknown; contentLength?: unknown; chunkLength?: unknown };
      if (event.event === 'started') {
        total = typeof event.contentLength === 'number' && event.contentLength > 0 ? event.contentLength : 0;
        received = 0;
        // Without a length there is nothing to measure against: no progress value at all.
        show(total > 0 ? 0 : undefined);
      } else if (event.event === 'progress' && typeof event.chunkLength === 'number' && event.chunkLength > 0) {
        received += event.chunkLength;
        // A server that sends more than it announced must not push the value past 100.
        show(total > 0 ? Math.min(100, (received / total) * 100) : undefined);
      }
    };

    let ready: Promise<void> = Promise.resolve();
    const stop = subscribe(
      (deliver) => {
        const listening = host.listen(UPDATE_EVENTS.downloadProgress, deliver);
        ready = listening.then(
          () => undefined,
          () => undefined,
        );
        return listening;
      },
      onEvent,
      // The download itself does not need the progress events.
      (error) => console.error('Failed to follow the update download:', error),
    );
    return { ready, stop };
  }

  async function downloadUpdate(): Promise<boolean> {
    if (state.status === 'downloading' || state.status === 'downloaded') return true;
    if (!pending || pending.packageManaged) return false;
    const update = pending;
    setState({ status: 'downloading', version: update.version, progress: 0 });
    const progress = followDownloadProgress();
    try {
      await progress.ready;
      await call('update_download');
    } catch (error) {
      console.error('Update download failed:', error);
      setState({ status: 'error', message: errorMessage(error, 'Unable to download the update.') });
      throw error;
    } finally {
      progress.stop();
    }
    setState({ status: 'downloaded', version: update.version, progress: 100 });
    try {
      await call('set_update_ready', { ready: true });
    } catch (error) {
      // installUpdate still works; only the install at quit is lost.
      console.error('Could not mark the update as ready to install on quit:', error);
    }
    return true;
  }

  const downloadInBackground = () => void downloadUpdate().catch(() => undefined);

  // Read through a function: the check awaits the host, and the state may move meanwhile.
  const stillChecking = () => state.status === 'checking';

  async function checkForUpdates(): Promise<UpdateSnapshot> {
    if (state.status === 'checking' || state.status === 'downloading' || state.status === 'downloaded') return snapshot();
    setState({ status: 'checking' });
    try {
      const offer = readOffer(await call('update_check', { timeoutMs: CHECK_TIME_LIMIT_MS }));
      // A download of an earlier offer may have started meanwhile; it owns the state now.
      if (stillChecking()) {
        pending = offer;
        if (offer?.packageManaged) {
          // Only told about: the package manager's folder is not the application's to replace.
          setState({
            status: 'available',
            version: offer.version,
            packageManaged: true,
            ...(offer.body ? { notes: offer.body } : {}),
          });
        } else if (offer) {
          setState({ status: 'available', version: offer.version });
          if (autoUpdate) downloadInBackground();
        } else {
          setState({ status: 'not-available' });
        }
      }
    } catch (error) {
      console.error('Update check failed:', error);
      if (stillChecking()) setState({ status: 'error', message: errorMessage(error, 'Unable to check for updates.') });
    }
    return snapshot();
  }

  async function installOnQuit(): Promise<void> {
    if (quitting) return;
    quitting = true;
    if (pending && state.status === 'downloaded') {
      try {
        await call('update_install');
      } catch (error) {
        console.error('Installing the update on quit failed:', error);
      }
    }
    // If this fails the host's fallback timer ends the process anyway.
    await call('quit_now').catch(() => undefined);
  }

  function installQuitListener(): void {
    if (quitListenerInstalled) return;
    quitListenerInstalled = true;
    subscribe(
      (deliver) => host.listen(UPDATE_EVENTS.installAndQuit, deliver),
      () => void installOnQuit(),
      (error) => console.error('Failed to listen for the install-on-quit event:', error),
    );
  }

  function startSchedule(): void {
    if (scheduleStarted) return;
    scheduleStarted = true;
    installQuitListener();
    // A scheduled check only fails when the running version cannot be read; the state already says enough.
    const scheduledCheck = () => void checkForUpdates().catch(() => undefined);
    timers.setTimeout(() => {
      scheduledCheck();
      timers.setInterval(scheduledCheck, CHECK_INTERVAL_MS);
    }, FIRST_CHECK_DELAY_MS);
  }

  return {
    getUpdateState() {
      startSchedule();
      return snapshot();
    },
    onUpdateState(callback) {
      subscribers.add(callback);
      return () => void subscribers.delete(callback);
    },
    checkForUpdates,
    downloadUpdate,
    setAutoUpdate(enabled) {
      autoUpdate = enabled;
      if (enabled && state.status === 'available') downloadInBackground();
      return Promise.resolve();
    },
    async installUpdate() {
      if (!pending || pending.packageManaged) return false;
      await call('update_install');
      await call('restart_app');
      return true;
    },
  };
}
