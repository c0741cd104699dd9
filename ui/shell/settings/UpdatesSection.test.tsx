// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { UpdateState } from '../../bridge/updateState';

const mocks = vi.hoisted(() => ({
  bridge: {
    platform: 'linux',
    checkForUpdates: vi.fn(() => Promise.resolve()),
    downloadUpdate: vi.fn(() => Promise.resolve()),
    installUpdate: vi.fn(() => Promise.resolve()),
    setAutoUpdate: vi.fn(() => Promise.resolve()),
  },
  error: vi.fn(),
}));
vi.mock('../../bridge/hostBridge', () => ({ getHostBridge: () => mocks.bridge }));
vi.mock('../../widgets/notifications', () => ({
  notifications: { show: vi.fn(), success: vi.fn(), error: mocks.error, dismissAll: vi.fn() },
}));

import { UpdatesSection } from './UpdatesSection';

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
  vi.restoreAllMocks();
});

const show = (state: UpdateState, onOpenWhatsNew: (() => void) | null = null) =>
  render(<UpdatesSection appVersion="2.0.0" updateState={state} onOpenWhatsNew={onOpenWhatsNew} />);

describe('the Updates section', () => {
  it('presses through to the host step that fits the state', () => {
    const cases: [UpdateState, string, keyof typeof mocks.bridge][] = [
      [{ status: 'idle' }, 'Check for Updates', 'checkForUpdates'],
      [{ status: 'available', version: '2.1.0' }, 'Update to v2.1.0', 'downloadUpdate'],
      [{ status: 'downloaded', version: '2.1.0' }, 'Restart to Update', 'installUpdate'],
      [{ status: 'error' }, 'Check for Updates', 'checkForUpdates'],
    ];
    for (const [state, label, step] of cases) {
      show(state);
      fireEvent.click(screen.getByRole('button', { name: label }));
      expect(mocks.bridge[step]).toHaveBeenCalledTimes(1);
      cleanup();
      vi.clearAllMocks();
    }
  });

  it('describes the state under the version and disables the button while busy', () => {
    show({ status: 'idle' });
    expect(screen.getByText('Brambix v2.0.0')).toBeTruthy();
    expect(screen.getByText('You have the latest version.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: "What's New" })).toBeNull();
    cleanup();
    show({ status: 'downloading', progress: 12.4 });
    expect(screen.getByText('Downloading update: 12%')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Downloading 12%' })).toHaveProperty('disabled', true);
  });

  it('reports a failed step in the console and as an error notification', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    mocks.bridge.checkForUpdates.mockImplementationOnce(() => Promise.reject(new Error('offline')));
    show({ status: 'not-available' });
    fireEvent.click(screen.getByRole('button', { name: 'Check for Updates' }));
    await waitFor(() => expect(mocks.error).toHaveBeenCalledWith('Unable to complete the update action.'));
    expect(log).toHaveBeenCalledWith('Failed to run update action:', expect.any(Error));
  });

  it('tells a package install to update through the package manager, with the notes as text', () => {
    show({ status: 'available', version: '2.1.0', packageManaged: true, notes: 'Fixes <b>bold</b>\nFaster' });
    expect(
      screen.getByText("Version 2.1.0 is available. Update Brambix through your system's package manager."),
    ).toBeTruthy();
    const notes = screen.getByRole('region', { name: "What's new in v2.1.0" });
    // Server text is never markup.
    expect(notes.textContent).toContain('Fixes <b>bold</b>\nFaster');
    expect(notes.querySelector('b')).toBeNull();
    // The one button checks again; nothing is downloaded.
    fireEvent.click(screen.getByRole('button', { name: 'Check for Updates' }));
    expect(mocks.bridge.checkForUpdates).toHaveBeenCalledTimes(1);
    expect(mocks.bridge.downloadUpdate).not.toHaveBeenCalled();
    cleanup();
    // A self-updating copy keeps its download button and shows no notes here.
    show({ status: 'available', version: '2.1.0' });
    expect(screen.getByText('Version 2.1.0 is available.')).toBeTruthy();
    expect(screen.queryByRole('region', { name: /What's new/ })).toBeNull();
  });

  it('offers the release notes when there are some', () => {
    const open = vi.fn();
    show({ status: 'idle' }, open);
    fireEvent.click(screen.getByRole('button', { name: "What's New" }));
    expect(open).toHaveBeenCalledTimes(1);
  });
});
