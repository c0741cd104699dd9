import { afterEach, describe, expect, it, vi } from 'vitest';
import { createDesktopBridge } from './desktopBridge';
import { fakeHostChannel } from './fakeHostChannel';
import { saveThroughHost } from './hostSave';

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => vi.restoreAllMocks());

describe('desktop bridge operations', () => {
  it.each([
    ['macos', 'darwin'],
    ['windows', 'win32'],
    ['linux', 'linux'],
  ])('names the platform %s as %s', (host, shell) => {
    expect(createDesktopBridge(fakeHostChannel(host)).platform).toBe(shell);
  });

  it('sends each operation as its host command', async () => {
    const host = fakeHostChannel();
    host.answer('app_version', { value: '2.11.0' });
    const bridge = createDesktopBridge(host);
    expect(await bridge.getVersion()).toBe('2.11.0');
    await bridge.setWindowTheme('dark');
    await bridge.setWindowTheme(null);
    expect(await bridge.setGlobalShortcut('Control+Shift+Space')).toBeNull();
    await bridge.setGlobalShortcut(null);
    expect(host.calls.map((c) => [c.command, c.args])).toEqual([
      ['app_version', undefined],
      ['set_window_theme', { theme: 'dark' }],
      ['set_window_theme', { theme: null }],
      ['set_global_shortcut', { accelerator: 'Control+Shift+Space' }],
      ['set_global_shortcut', { accelerator: null }],
    ]);
  });

  it('turns host failures into log lines or returned texts', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const host = fakeHostChannel();
    host.answer('set_window_theme', { error: 'no window' });
    host.answer('write_tool_manifest', { error: 'The tool list is empty or too long.' });
    host.answer('set_global_shortcut', { error: 'The shortcut is taken by another program.' });
    host.answer('app_version', { error: new Error('gone') });
    const bridge = createDesktopBridge(host);
    await expect(bridge.setWindowTheme('light')).resolves.toBeUndefined();
    await expect(bridge.writeToolManifest({ version: 1, appVersion: '1', scheme: 'brambixapp', tools: [] })).resolves.toBeUndefined();
    await expect(bridge.setGlobalShortcut('Control+KeyK')).resolves.toBe('The shortcut is taken by another program.');
    await expect(bridge.getVersion()).rejects.toBe('gone');
    expect(log.mock.calls).toEqual([
      ['Failed to set the window theme:', 'no window'],
      ['Failed to write the tool list for launchers:', 'The tool list is empty or too long.'],
    ]);
  });
});

describe('update operations', () => {
  it('go to the host through one update manager whose state the subscribers follow', async () => {
    const host = fakeHostChannel('linux', { confirmAtOnce: true });
    host.answer('app_version', { value: '2.0.0' });
    host.answer('update_check', { value: { version: '2.1.0', currentVersion: '2.0.0', date: null, body: null } });
    const bridge = createDesktopBridge(host);
    const seen: string[] = [];
    bridge.onUpdateState((state) => seen.push(state.status));
    await bridge.setAutoUpdate(false);
    expect(await bridge.getUpdateState()).toEqual({ status: 'idle', currentVersion: '2.0.0' });
    expect(await bridge.checkForUpdates()).toEqual({ status: 'available', version: '2.1.0', currentVersion: '2.0.0' });
    expect(await bridge.downloadUpdate()).toBe(true);
    expect(await bridge.installUpdate()).toBe(true);
    expect(seen).toEqual(['checking', 'available', 'downloading', 'downloaded']);
    expect(host.calls.map((c) => c.command).filter((c) => c !== 'app_version')).toEqual([
      'update_check',
      'update_download',
      'set_update_ready',
      'update_install',
      'restart_app',
    ]);
  });
});

describe('host events', () => {
  it('delivers start-up links, then new links, in order', async () => {
    const host = fakeHostChannel();
    host.answer('deep_link_start_urls', { value: ['brambixapp://tool/json-viewer'] });
    const links: string[] = [];
    createDesktopBridge(host).onDeepLink((link) => links.push(link));
    host.confirm();
    await settle();
    host.emit('deep-link://new-url', ['brambixapp://home', 'brambixapp://search?q=x']);
    host.emit('deep-link://new-url', 'not a list');
    expect(links).toEqual(['brambixapp://tool/json-viewer', 'brambixapp://home', 'brambixapp://search?q=x']);
  });

  it('skips the start-up links after the host restarted the page, and asks about the restart once', async () => {
    const host = fakeHostChannel();
    host.answer('page_restarted', { value: true });
    host.answer('deep_link_start_urls', { value: ['brambixapp://tool/json-viewer'] });
    const bridge = createDesktopBridge(host);
    const links: string[] = [];
    bridge.onDeepLink((link) => links.push(link));
    expect(await bridge.pageRestarted()).toBe(true);
    host.confirm();
    await settle();
    host.emit('deep-link://new-url', ['brambixapp://home']);
    expect(links).toEqual(['brambixapp://home']);
    expect(host.calls.filter((c) => c.command === 'page_restarted')).toHaveLength(1);
    expect(host.calls.some((c) => c.command === 'deep_link_start_urls')).toBe(false);
  });

  it('ignores a failed start-up read and logs a failed subscription', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const host = fakeHostChannel();
    host.answer('deep_link_start_urls', { error: 'no links service' });
    createDesktopBridge(host).onDeepLink(() => undefined);
    host.failListen('refused');
    await settle();
    expect(log.mock.calls).toEqual([['Failed to listen for links:', 'refused']]);
  });

  it('cancelling before the host confirmed: no callback ever, and the late subscription is removed', async () => {
    const host = fakeHostChannel();
    host.answer('deep_link_start_urls', { value: ['brambixapp://home'] });
    const bridge = createDesktopBridge(host);
    const seen: string[] = [];
    const stopLinks = bridge.onDeepLink((link) => seen.push(link));
    const stopPalette = bridge.onOpenCommandPalette(() => seen.push('palette'));
    stopLinks();
    stopPalette();
    host.confirm();
    await settle();
    host.emit('deep-link://new-url', ['brambixapp://home']);
    host.emit('open-command-palette', null);
    expect(seen).toEqual([]);
    expect(host.listenerCount('deep-link://new-url')).toBe(0);
    expect(host.listenerCount('open-command-palette')).toBe(0);
  });

  it('calls the palette callback on every event until unsubscribed', async () => {
    const host = fakeHostChannel();
    let count = 0;
    const stop = createDesktopBridge(host).onOpenCommandPalette(() => count++);
    host.confirm();
    await settle();
    host.emit('open-command-palette', null);
    host.emit('open-command-palette', null);
    stop();
    host.emit('open-command-palette', null);
    expect(count).toBe(2);
    expect(host.listenerCount('open-command-palette')).toBe(0);
  });
});

describe('saving through the host', () => {
  it('sends the exact bytes with the percent-encoded name; a path is saved, null is cancelled', async () => {
    const host = fakeHostChannel();
    host.answer('save_file', { value: '/home/u/✓ report.json' });
    const backing = new Uint8Array([9, 1, 2, 3, 9]);
    expect(await saveThroughHost(host, backing.subarray(1, 4), '✓ a/b c.json')).toBe(true);
    const [call] = host.calls;
    expect([...new Uint8Array(call.args as ArrayBuffer)]).toEqual([1, 2, 3]);
    expect(call.options?.headers).toEqual({ 'x-file-name': '%E2%9C%93%20a%2Fb%20c.json' });
    host.answer('save_file', { value: null });
    expect(await saveThroughHost(host, new Uint8Array([1]), 'x')).toBe(false);
  });

  it('rejects with the host error text', async () => {
    const host = fakeHostChannel();
    host.answer('save_file', { error: 'Permission denied' });
    await expect(saveThroughHost(host, new Uint8Array([1]), 'x')).rejects.toThrow('Permission denied');
  });
});
