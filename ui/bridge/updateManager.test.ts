import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeHostChannel, type FakeHostChannel } from './fakeHostChannel';
import { CHECK_INTERVAL_MS, createUpdateManager, FIRST_CHECK_DELAY_MS, type UpdateManager } from './updateManager';
import type { UpdateState } from './updateState';

const OFFER = { version: '2.1.0', currentVersion: '2.0.0', date: null, body: 'Fixes' };
const PROGRESS = 'update://download-progress';

/** A host answer the test settles by hand, after emitting whatever events it wants. */
function heldAnswer() {
  let settle!: { resolve: (value: unknown) => void; reject: (error: unknown) => void };
  const answer = new Promise((resolve, reject) => (settle = { resolve, reject }));
  return { run: () => answer, ...settle };
}

interface Rig {
  host: FakeHostChannel;
  updates: UpdateManager;
  states: UpdateState[];
  commands: () => string[];
}

function rig(setUp: (host: FakeHostChannel) => void = () => undefined): Rig {
  const host = fakeHostChannel('linux', { confirmAtOnce: true });
  host.answer('app_version', { value: '2.0.0' });
  setUp(host);
  const updates = createUpdateManager(host);
  const states: UpdateState[] = [];
  updates.onUpdateState((state) => states.push(state));
  const commands = () => host.calls.map((c) => c.command).filter((c) => c !== 'app_version');
  return { host, updates, states, commands };
}

/** Lets the manager's pending steps run (microtasks only). */
const settle = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};

afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('checking for updates', () => {
  it('finds an update, downloads it in the background with progress, and marks it ready for quit', async () => {
    const download = heldAnswer();
    const { host, updates, states, commands } = rig((h) => {
      h.answer('update_check', { value: OFFER });
      h.answer('update_download', download);
    });

    const checked = await updates.checkForUpdates();
    // The check resolves once the download has begun, with the running version added.
    expect(checked).toEqual({ status: 'downloading', version: '2.1.0', progress: 0, currentVersion: '2.0.0' });
    expect(host.calls.find((c) => c.command === 'update_check')?.args).toEqual({ timeoutMs: 30000 });

    host.emit(PROGRESS, { event: 'started', contentLength: 200 });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 50 });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 150 });
    host.emit(PROGRESS, { event: 'finished' });
    download.resolve(null);
    await settle();

    expect(states).toEqual([
      { status: 'checking' },
      { status: 'available', version: '2.1.0' },
      { status: 'downloading', version: '2.1.0', progress: 0 },
      { status: 'downloading', version: '2.1.0', progress: 25 },
      { status: 'downloading', version: '2.1.0', progress: 100 },
      { status: 'downloaded', version: '2.1.0', progress: 100 },
    ]);
    expect(commands()).toEqual(['update_check', 'update_download', 'set_update_ready']);
    expect(host.calls.at(-1)?.args).toEqual({ ready: true });
    // Progress events after the download are no longer followed.
    expect(host.listenerCount(PROGRESS)).toBe(0);
  });

  it('only tells about an update of a package install: no download, no install, notes kept', async () => {
    const { updates, states, commands } = rig((h) => {
      h.answer('update_check', { value: { ...OFFER, packageManaged: true } });
    });

    const checked = await updates.checkForUpdates();
    expect(checked).toEqual({
      status: 'available',
      version: '2.1.0',
      packageManaged: true,
      notes: 'Fixes',
      currentVersion: '2.0.0',
    });
    // Neither asking nor switching auto-update on reaches the host's download or install.
    await updates.setAutoUpdate(true);
    expect(await updates.downloadUpdate()).toBe(false);
    expect(await updates.installUpdate()).toBe(false);
    await settle();
    expect(states.map((s) => s.status)).toEqual(['checking', 'available']);
    expect(commands()).toEqual(['update_check']);
  });

  it.each<[string, unknown, string]>([
    ['the host text', 'Could not fetch a valid release JSON from the remote', 'Could not fetch a valid release JSON from the remote'],
    ['an error message', new Error('The update check took longer than 30 seconds.'), 'The update check took longer than 30 seconds.'],
    ['an error without a message, as text', { toString: () => 'socket closed' }, 'socket closed'],
    ['no error value at all', undefined, 'Unable to check for updates.'],
  ])('a failed check becomes the error state with %s, logged, without rejecting', async (_name, error, message) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { updates, states } = rig((h) => h.answer('update_check', { error }));
    await expect(updates.checkForUpdates()).resolves.toEqual({ status: 'error', message, currentVersion: '2.0.0' });
    expect(states.at(-1)).toEqual({ status: 'error', message });
    expect(log).toHaveBeenCalledWith('Update check failed:', error);
  });

  it('treats an answer it cannot read as a failed check', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { updates } = rig((h) => h.answer('update_check', { value: { version: 3 } }));
    expect((await updates.checkForUpdates()).status).toBe('error');
    expect(await updates.downloadUpdate()).toBe(false);
  });

  it('no newer version: not-available, and nothing left to download', async () => {
    const { updates, host } = rig((h) => h.answer('update_check', { value: OFFER }));
    await updates.setAutoUpdate(false);
    await updates.checkForUpdates();
    host.answer('update_check', { value: null });
    expect((await updates.checkForUpdates()).status).toBe('not-available');
    expect(await updates.downloadUpdate()).toBe(false);
  });

  it('rejects only when the running version cannot be read', async () => {
    const { updates, states } = rig((h) => {
      h.answer('app_version', { error: 'no version' });
      h.answer('update_check', { value: null });
    });
    await expect(updates.checkForUpdates()).rejects.toBe('no version');
    await expect(updates.getUpdateState()).rejects.toBe('no version');
    expect(states.at(-1)).toEqual({ status: 'not-available' });
  });
});

describe('automatic download switch', () => {
  it('off: the check stops at available; switching it on starts the download at once', async () => {
    const { updates, states, commands } = rig((h) => h.answer('update_check', { value: OFFER }));
    await updates.setAutoUpdate(false);
    expect(await updates.checkForUpdates()).toMatchObject({ status: 'available', version: '2.1.0' });
    expect(commands()).toEqual(['update_check']);

    await updates.setAutoUpdate(true);
    await settle();
    expect(commands()).toEqual(['update_check', 'update_download', 'set_update_ready']);
    expect(states.at(-1)).toEqual({ status: 'downloaded', version: '2.1.0', progress: 100 });
  });

  it('switching it on in any other state downloads nothing', async () => {
    const { updates, commands } = rig();
    await updates.setAutoUpdate(true);
    await settle();
    expect(commands()).toEqual([]);
  });
});

describe('downloading', () => {
  async function offered(setUp: (host: FakeHostChannel) => void = () => undefined) {
    const r = rig((h) => {
      h.answer('update_check', { value: OFFER });
      setUp(h);
    });
    await r.updates.setAutoUpdate(false);
    await r.updates.checkForUpdates();
    return r;
  }

  it('a check or a second download during a download changes nothing', async () => {
    const download = heldAnswer();
    const { updates, host, commands } = await offered((h) => h.answer('update_download', download));
    const downloading = updates.downloadUpdate();
    await settle();
    host.emit(PROGRESS, { event: 'started', contentLength: 1000 });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 416 });

    expect(await updates.checkForUpdates()).toEqual({
      status: 'downloading',
      version: '2.1.0',
      progress: 41.6,
      currentVersion: '2.0.0',
    });
    expect(await updates.downloadUpdate()).toBe(true);
    download.resolve(null);
    expect(await downloading).toBe(true);
    // Downloaded is final for the run: later checks are ignored too.
    expect((await updates.checkForUpdates()).status).toBe('downloaded');
    expect(commands()).toEqual(['update_check', 'update_download', 'set_update_ready']);
  });

  it('a check that answers after a download of the earlier update began leaves the download alone', async () => {
    const check = heldAnswer();
    const download = heldAnswer();
    const { updates, host, states } = await offered((h) => h.answer('update_download', download));
    host.answer('update_check', check);
    const checking = updates.checkForUpdates();
    await settle();
    const downloading = updates.downloadUpdate();
    check.resolve(null);
    expect((await checking).status).toBe('downloading');
    download.resolve(null);
    expect(await downloading).toBe(true);
    expect(states.at(-1)).toEqual({ status: 'downloaded', version: '2.1.0', progress: 100 });
  });

  it('without a content length it shows no progress value until it completes at 100', async () => {
    const download = heldAnswer();
    const { updates, host, states } = await offered((h) => h.answer('update_download', download));
    const downloading = updates.downloadUpdate();
    await settle();
    host.emit(PROGRESS, { event: 'started', contentLength: null });
    expect(states.at(-1)).toEqual({ status: 'downloading', version: '2.1.0' });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 4096 });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 4096 });
    expect(states.at(-1)).toEqual({ status: 'downloading', version: '2.1.0' });
    download.resolve(null);
    await downloading;
    expect(states.at(-1)).toEqual({ status: 'downloaded', version: '2.1.0', progress: 100 });
  });

  it('a server that sends more than it announced does not go past 100', async () => {
    const download = heldAnswer();
    const { updates, host, states } = await offered((h) => h.answer('update_download', download));
    void updates.downloadUpdate();
    await settle();
    host.emit(PROGRESS, { event: 'started', contentLength: 10 });
    host.emit(PROGRESS, { event: 'progress', chunkLength: 25 });
    expect(states.at(-1)?.progress).toBe(100);
    download.resolve(null);
  });

  it.each<[unknown, string]>([
    ["The update's signature does not match the application's key.", "The update's signature does not match the application's key."],
    [undefined, 'Unable to download the update.'],
  ])('a failed download (%s) is logged, shown as an error and rejects', async (error, message) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { updates, states, host } = await offered((h) => h.answer('update_download', { error }));
    await expect(updates.downloadUpdate()).rejects.toBe(error);
    expect(states.at(-1)).toEqual({ status: 'error', message });
    expect(log).toHaveBeenCalledWith('Update download failed:', error);
    expect(host.listenerCount(PROGRESS)).toBe(0);
  });

  it('after a failed check, a download retries the update the earlier check found', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { updates, host, states, commands } = await offered((h) => h.answer('update_download', { error: 'reset by peer' }));
    await expect(updates.downloadUpdate()).rejects.toBe('reset by peer');
    host.answer('update_check', { error: 'Could not fetch a valid release JSON from the remote' });
    expect((await updates.checkForUpdates()).status).toBe('error');

    host.answer('update_download', { value: null });
    expect(await updates.downloadUpdate()).toBe(true);
    expect(states.at(-1)).toEqual({ status: 'downloaded', version: '2.1.0', progress: 100 });
    expect(commands()).toEqual(['update_check', 'update_download', 'update_check', 'update_download', 'set_update_ready']);
  });

  it('a host that cannot be told the update is ready still counts the download as done', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { updates, states } = await offered((h) => h.answer('set_update_ready', { error: 'no gate' }));
    expect(await updates.downloadUpdate()).toBe(true);
    expect(states.at(-1)?.status).toBe('downloaded');
    expect(log).toHaveBeenCalledWith('Could not mark the update as ready to install on quit:', 'no gate');
  });
});

describe('installing', () => {
  it('does nothing without an update; otherwise installs, then restarts', async () => {
    const { updates, host, commands } = rig((h) => h.answer('update_check', { value: OFFER }));
    expect(await updates.installUpdate()).toBe(false);
    expect(commands()).toEqual([]);

    await updates.checkForUpdates();
    await settle();
    expect(await updates.installUpdate()).toBe(true);
    expect(commands().slice(-2)).toEqual(['update_install', 'restart_app']);

    host.answer('update_install', { error: 'Failed to move the new app into place' });
    await expect(updates.installUpdate()).rejects.toBe('Failed to move the new app into place');
    expect(commands().at(-1)).toBe('update_install');
  });
});

describe('the schedule and the quit listener', () => {
  it('starts with the first state read: the quit listener at once, checks after 15 s and then every 6 hours', async () => {
    vi.useFakeTimers();
    const { updates, host, commands } = rig((h) => h.answer('update_check', { value: null }));
    expect(host.listenerCount('install-update-and-quit')).toBe(0);

    expect(await updates.getUpdateState()).toEqual({ status: 'idle', currentVersion: '2.0.0' });
    await updates.getUpdateState();
    expect(host.listenerCount('install-update-and-quit')).toBe(1);

    await vi.advanceTimersByTimeAsync(FIRST_CHECK_DELAY_MS - 1);
    expect(commands()).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(commands()).toEqual(['update_check']);
    await vi.advanceTimersByTimeAsync(CHECK_INTERVAL_MS - 1);
    expect(commands()).toEqual(['update_check']);
    await vi.advanceTimersByTimeAsync(1);
    await vi.advanceTimersByTimeAsync(CHECK_INTERVAL_MS);
    expect(commands()).toEqual(['update_check', 'update_check', 'update_check']);
    expect(host.listenerCount('install-update-and-quit')).toBe(1);
  });

  async function quitWith(setUp: (host: FakeHostChannel) => void, downloadFirst: boolean) {
    const r = rig((h) => {
      h.answer('update_check', { value: OFFER });
      setUp(h);
    });
    await r.updates.setAutoUpdate(downloadFirst);
    await r.updates.getUpdateState();
    await r.updates.checkForUpdates();
    await settle();
    r.host.calls.length = 0;
    r.host.emit('install-update-and-quit', null);
    await settle();
    return r;
  }

  it('with a downloaded update: installs, then quits', async () => {
    const { commands } = await quitWith(() => undefined, true);
    expect(commands()).toEqual(['update_install', 'quit_now']);
  });

  it('quits even when the install or the quit call fails', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { commands } = await quitWith((h) => {
      h.answer('update_install', { error: 'Failed to move the new app into place' });
      h.answer('quit_now', { error: 'gone' });
    }, true);
    expect(commands()).toEqual(['update_install', 'quit_now']);
    expect(log).toHaveBeenCalledWith('Installing the update on quit failed:', 'Failed to move the new app into place');
  });

  it('without a downloaded update only quits', async () => {
    const { commands } = await quitWith(() => undefined, false);
    expect(commands()).toEqual(['quit_now']);
  });
});
