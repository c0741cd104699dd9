// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { provideDesktopBridge, type HostBridge, type ToolManifest } from '../bridge/hostBridge';
import type { UpdateState } from '../bridge/updateState';
import { App } from './App';
import { OPEN_TABS_KEY } from './navigation/useRestartRecovery';
import { paste } from './pasteSuggestions/pasteTestEvents';
import { setPasteSuggestions, toggleFavorite } from './preferences';

// A stand-in desktop host: each test sets up the answers and can fire the host's events.
interface FakeHost {
  version: Promise<string>;
  updateState: Promise<UpdateState>;
  startLinks: string[];
  manifests: ToolManifest[];
  themes: ('light' | 'dark' | null)[];
  emitLink: (link: string) => void;
  emitPalette: () => void;
  emitUpdate: (state: UpdateState) => void;
  restarted: boolean;
}

let host: FakeHost;

function fakeHost(overrides: Partial<FakeHost> = {}): FakeHost {
  const fake: FakeHost = {
    version: Promise.resolve('2.12.0'),
    updateState: Promise.resolve({ status: 'idle' }),
    startLinks: [],
    manifests: [],
    themes: [],
    emitLink: () => {},
    emitPalette: () => {},
    emitUpdate: () => {},
    restarted: false,
    ...overrides,
  };
  return fake;
}

const bridge: HostBridge = {
  platform: 'linux',
  getVersion: () => host.version,
  getUpdateState: () => host.updateState.then((state) => ({ ...state, currentVersion: '2.12.0' })),
  setWindowTheme: async (theme) => void host.themes.push(theme),
  setGlobalShortcut: async () => null,
  writeToolManifest: async (manifest) => void host.manifests.push(manifest),
  watchPageScripts: () => {},
  pageRestarted: async () => host.restarted,
  onOpenCommandPalette: (callback) => {
    host.emitPalette = callback;
    return () => {};
  },
  onDeepLink: (callback) => {
    host.startLinks.forEach((link) => callback(link));
    host.emitLink = callback;
    return () => {};
  },
  onUpdateState: (callback) => {
    host.emitUpdate = callback;
    return () => {};
  },
  checkForUpdates: async () => ({ status: 'not-available', currentVersion: '2.12.0' }),
  downloadUpdate: async () => false,
  setAutoUpdate: async () => {},
  installUpdate: async () => false,
};

provideDesktopBridge(() => bridge);

async function start(overrides: Partial<FakeHost> = {}) {
  host = fakeHost(overrides);
  render(<App />);
  await act(async () => {});
}

const tabs = () => within(screen.getByRole('tablist', { name: 'Open tools' })).queryAllByRole('tab');
const selectedTab = () => tabs().find((tab) => tab.getAttribute('aria-selected') === 'true')?.textContent ?? null;

beforeEach(() => {
  window.__BRAMBIX_DESKTOP__ = true;
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('the shell inside the desktop host', () => {
  it('reports the version, opens the unseen release note and hands over the tool list', async () => {
    await start({ version: Promise.resolve('2.11.0') });
    expect(await screen.findByRole('dialog', { name: /2\.11\.0/ })).toBeTruthy();
    // The modal hides the frame from the accessibility tree while it is open.
    expect(screen.getByRole('button', { name: "What's New in v2.11.0", hidden: true }).querySelector('.footer-dot')).not.toBeNull();
    expect(host.manifests).toHaveLength(1);
    expect(host.manifests[0]).toMatchObject({ version: 1, appVersion: '2.11.0', scheme: 'brambixapp' });
    expect(host.manifests[0].tools).toHaveLength(62);

    fireEvent.click(screen.getByRole('button', { name: 'Got it' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('button', { name: "What's New in v2.11.0" }).querySelector('.footer-dot')).toBeNull();
  });

  it('shows plain version text without a release note, and "Loading…" until the host answers', async () => {
    let answer!: (version: string) => void;
    await start({ version: new Promise((resolve) => (answer = resolve)) });
    expect(screen.getByText('Loading…')).toBeTruthy();
    await act(async () => answer('2.12.0'));
    expect(screen.getByText('v2.12.0')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /What's New/ })).toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('logs a failed metadata question and carries on', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    await start({ version: Promise.reject(new Error('no version')), updateState: Promise.resolve({ status: 'available', version: '3.0.0' }) });
    expect(errors).toHaveBeenCalledWith('Failed to load app metadata:', expect.any(Error));
    expect(host.manifests).toHaveLength(0);
    // The update state that did arrive is still shown.
    expect(screen.getByRole('button', { name: 'Version 3.0.0 is available.' })).toBeTruthy();
  });

  it('shows the update indicator while an update needs attention and opens Settings on Updates', async () => {
    await start();
    expect(screen.queryByRole('button', { name: /update/i })).toBeNull();
    act(() => host.emitUpdate({ status: 'downloading', progress: 41.6 }));
    const indicator = screen.getByRole('button', { name: 'Downloading update: 42%' });
    fireEvent.click(indicator);
    const settings = await screen.findByRole('dialog', { name: 'Settings' });
    expect(within(settings).getByText('Brambix v2.12.0')).toBeTruthy();
    act(() => host.emitUpdate({ status: 'not-available' }));
    expect(screen.queryByRole('button', { name: /Downloading/ })).toBeNull();
  });

  it('routes deep links: start-up links, unknown targets, search and home', async () => {
    await start({ startLinks: ['brambixapp://open/jwt-decoder', 'brambixapp://tool/BASE64', 'brambixapp://open/nope', 'brambixapp://settings'] });
    expect(tabs().map((tab) => tab.textContent)).toEqual(['JWT Decoder', 'Base64']);
    expect(selectedTab()).toBe('Base64');

    act(() => host.emitLink('brambixapp://search?q=uuid'));
    expect(screen.getByRole('combobox', { name: 'Search tools' })).toHaveProperty('value', 'uuid');

    fireEvent.click(screen.getByRole('button', { name: 'Settings' }));
    act(() => host.emitLink('brambixapp://home'));
    expect(screen.queryByRole('dialog', { name: 'Settings' })).toBeNull();
    expect(selectedTab()).toBeNull();
    expect(screen.getByRole('heading', { name: 'Your workspace' })).toBeTruthy();
  });

  it('opens the palette on the host event, whatever is open', async () => {
    await start();
    fireEvent.click(screen.getByRole('button', { name: 'Settings' }));
    act(() => host.emitPalette());
    expect(screen.queryByRole('dialog', { name: 'Settings' })).toBeNull();
    expect(screen.getByRole('dialog', { name: 'Command Palette' })).toBeTruthy();
  });

  it('starts an open palette afresh on the host event and on a search link', async () => {
    await start();
    act(() => host.emitLink('brambixapp://search?q=uuid'));
    const field = () => screen.getByRole('combobox', { name: 'Search tools' });
    fireEvent.change(field(), { target: { value: 'typed' } });
    act(() => host.emitLink('brambixapp://search?q=uuid'));
    expect(field()).toHaveProperty('value', 'uuid');
    fireEvent.change(field(), { target: { value: 'typed' } });
    act(() => host.emitPalette());
    expect(field()).toHaveProperty('value', '');
  });

  it('numbers the favorite shortcuts by the stored list, where an id that left the catalog does nothing', async () => {
    await start();
    act(() => {
      toggleFavorite('retired-tool');
      toggleFavorite('base64');
    });
    try {
      fireEvent.keyDown(window, { key: '1', ctrlKey: true });
      expect(tabs()).toHaveLength(0);
      fireEvent.keyDown(window, { key: '2', ctrlKey: true });
      expect(selectedTab()).toBe('Base64');
    } finally {
      act(() => {
        toggleFavorite('retired-tool');
        toggleFavorite('base64');
      });
    }
  });

  it('closes and cycles tabs with the window keys, but not while an overlay is open', async () => {
    await start({ startLinks: ['brambixapp://open/json-viewer', 'brambixapp://open/base64', 'brambixapp://open/timestamp'] });
    fireEvent.keyDown(window, { key: 'Tab', ctrlKey: true });
    expect(selectedTab()).toBe('JSON Viewer');
    fireEvent.keyDown(window, { key: 'Tab', ctrlKey: true, shiftKey: true });
    expect(selectedTab()).toBe('Timestamp');
    fireEvent.keyDown(window, { key: 'w', ctrlKey: true, altKey: true });
    expect(tabs()).toHaveLength(3);
    fireEvent.keyDown(window, { key: 'w', ctrlKey: true });
    expect(tabs().map((tab) => tab.textContent)).toEqual(['JSON Viewer', 'Base64']);
    expect(selectedTab()).toBe('Base64');

    fireEvent.click(screen.getByRole('button', { name: 'Open a tool' }));
    fireEvent.keyDown(window, { key: 'w', ctrlKey: true });
    expect(tabs()).toHaveLength(2);
  });

  it('proposes a tool for a paste on the home page, but not with the preference off or an overlay open', async () => {
    await start();
    act(() => void paste(document.body, '{"a": 1}'));
    fireEvent.click(screen.getByRole('button', { name: 'Open JSON Viewer' }));
    expect(selectedTab()).toBe('JSON Viewer');
    expect(screen.queryByRole('button', { name: 'Dismiss suggestion' })).toBeNull();

    fireEvent.click(screen.getAllByRole('button', { name: 'Open a tool' })[0]);
    act(() => void paste(document.body, '{"a": 1}'));
    expect(screen.queryByRole('button', { name: 'Dismiss suggestion' })).toBeNull();
    fireEvent.keyDown(screen.getByRole('combobox', { name: 'Search tools' }), { key: 'Escape' });

    act(() => setPasteSuggestions(false));
    act(() => void paste(document.body, '{"a": 1}'));
    expect(screen.queryByRole('button', { name: 'Dismiss suggestion' })).toBeNull();
    act(() => setPasteSuggestions(true));
    act(() => void paste(document.body, '{"a": 1}'));
    expect(screen.getByRole('button', { name: 'Dismiss suggestion' })).toBeTruthy();
  });

  it('tells the window the chosen appearance', async () => {
    await start();
    expect(host.themes).toEqual([null]);
    fireEvent.click(screen.getByRole('button', { name: 'Switch to dark appearance' }));
    expect(document.documentElement.classList.contains('dark')).toBe(true);
    await act(async () => {});
    expect(host.themes).toEqual([null, 'dark']);
  });
  it('brings the open tabs back after the host restarted a stuck page, and only then', async () => {
    const saved = JSON.stringify({ tabs: ['jwt-decoder', 'base64', 'no-such-tool'], active: 'jwt-decoder' });
    sessionStorage.setItem(OPEN_TABS_KEY, saved);
    await start();
    expect(tabs()).toHaveLength(0);
    cleanup();

    sessionStorage.setItem(OPEN_TABS_KEY, saved);
    await start({ restarted: true });
    expect(tabs().map((tab) => tab.textContent)).toEqual(['JWT Decoder', 'Base64']);
    expect(selectedTab()).toBe('JWT Decoder');
    // The mirror follows the tabs from then on.
    fireEvent.click(tabs()[1]);
    expect(JSON.parse(sessionStorage.getItem(OPEN_TABS_KEY)!)).toEqual({ tabs: ['jwt-decoder', 'base64'], active: 'base64' });
  });
});

describe('the shell in a browser', () => {
  it('has no host features', async () => {
    window.__BRAMBIX_DESKTOP__ = false;
    host = fakeHost({ startLinks: ['brambixapp://open/base64'] });
    render(<App />);
    await act(async () => {});
    expect(screen.getByText('Browser preview')).toBeTruthy();
    expect(tabs()).toHaveLength(0);
    expect(host.manifests).toHaveLength(0);
    fireEvent.click(screen.getByRole('button', { name: 'JSON Viewer' }));
    expect(tabs()).toHaveLength(1);
    fireEvent.keyDown(window, { key: 'w', ctrlKey: true });
    expect(tabs()).toHaveLength(1);
  });
});
