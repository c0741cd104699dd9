// @vitest-environment jsdom
// The Updates section over the real update manager and a stand-in host channel.
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useEffect, useState } from 'react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from '../../bridge/hostBridge';
import { IDLE_UPDATE_STATE, type UpdateState } from '../../bridge/updateState';

const mocks = vi.hoisted(() => ({ bridge: null as HostBridge | null, error: vi.fn() }));
vi.mock('../../bridge/hostBridge', () => ({ getHostBridge: () => mocks.bridge }));
vi.mock('../../widgets/notifications', () => ({
  notifications: { show: vi.fn(), success: vi.fn(), error: mocks.error, dismissAll: vi.fn() },
}));

import { createDesktopBridge } from '../../bridge/desktopBridge';
import { fakeHostChannel, type FakeHostChannel } from '../../bridge/fakeHostChannel';
import { UpdatesSection } from './UpdatesSection';

const OFFER = { version: '2.1.0', currentVersion: '2.0.0', date: null, body: null };
const PROGRESS = 'update://download-progress';

function held() {
  let settle!: { resolve: (value: unknown) => void; reject: (error: unknown) => void };
  const answer = new Promise((resolve, reject) => (settle = { resolve, reject }));
  return { run: () => answer, ...settle };
}

function Shown({ bridge }: { bridge: HostBridge }) {
  const [state, setState] = useState<UpdateState>(IDLE_UPDATE_STATE);
  useEffect(() => bridge.onUpdateState(setState), [bridge]);
  return <UpdatesSection appVersion="2.0.0" updateState={state} onOpenWhatsNew={null} />;
}

let host: FakeHostChannel;

/** A fresh host and manager; the section reads "brambix-auto-update" as off. */
function showSection() {
  host = fakeHostChannel('linux', { confirmAtOnce: true });
  host.answer('app_version', { value: '2.0.0' });
  mocks.bridge = createDesktopBridge(host);
  // The preferences store hands its value over once, at first use; later sections start from off too.
  void mocks.bridge.setAutoUpdate(false);
  render(<Shown bridge={mocks.bridge} />);
}

const button = () => screen.getByRole('button', { name: /Check|Update|Download|Restart/ });
const expectShown = (text: string, label: string, disabled: boolean) => {
  expect(screen.getByText(text)).toBeTruthy();
  expect(button().textContent).toBe(label);
  expect(button()).toHaveProperty('disabled', disabled);
};
const commands = () => host.calls.map((c) => c.command).filter((c) => c !== 'app_version');

beforeAll(() => localStorage.setItem('brambix-auto-update', 'false'));

afterEach(() => {
  cleanup();
  vi.clearAllMocks();
  vi.restoreAllMocks();
});

describe('the Updates section following the update manager', () => {
  it('walks from a check through the download to the restart', async () => {
    showSection();
    const check = held();
    const download = held();
    host.answer('update_check', check);
    host.answer('update_download', download);
    expectShown('You have the latest version.', 'Check for Updates', false);

    fireEvent.click(button());
    await waitFor(() => expectShown('Checking for updates...', 'Checking...', true));

    await act(async () => check.resolve(OFFER));
    expectShown('Version 2.1.0 is available.', 'Update to v2.1.0', false);

    fireEvent.click(button());
    await waitFor(() => expectShown('Downloading update: 0%', 'Downloading 0%', true));
    act(() => {
      host.emit(PROGRESS, { event: 'started', contentLength: 300 });
      host.emit(PROGRESS, { event: 'progress', chunkLength: 100 });
    });
    expectShown('Downloading update: 33%', 'Downloading 33%', true);

    await act(async () => download.resolve(null));
    expectShown('Version 2.1.0 is ready. It installs when you quit Brambix.', 'Restart to Update', false);

    fireEvent.click(button());
    await waitFor(() => expect(commands().slice(-2)).toEqual(['update_install', 'restart_app']));
    expect(mocks.error).not.toHaveBeenCalled();
  });

  it('switching automatic updates on while an update is available downloads it', async () => {
    showSection();
    const download = held();
    host.answer('update_check', { value: OFFER });
    host.answer('update_download', download);
    fireEvent.click(button());
    await waitFor(() => expectShown('Version 2.1.0 is available.', 'Update to v2.1.0', false));

    fireEvent.click(screen.getByRole('switch', { name: 'Update automatically' }));
    await waitFor(() => expect(commands()).toContain('update_download'));
    act(() => {
      host.emit(PROGRESS, { event: 'started', contentLength: null });
      host.emit(PROGRESS, { event: 'progress', chunkLength: 100 });
    });
    expectShown('Downloading update...', 'Downloading...', true);
    await act(async () => download.resolve(null));
  });

  it('a failed check shows the error state; a failed download is reported as a failed action', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    showSection();
    host.answer('update_check', { error: 'Could not fetch a valid release JSON from the remote' });
    fireEvent.click(button());
    await waitFor(() =>
      expectShown('The update did not complete. Check your connection and try again.', 'Check for Updates', false),
    );
    expect(mocks.error).not.toHaveBeenCalled();

    host.answer('update_check', { value: OFFER });
    host.answer('update_download', { error: "The update's signature does not match the application's key." });
    fireEvent.click(button());
    await waitFor(() => expectShown('Version 2.1.0 is available.', 'Update to v2.1.0', false));
    fireEvent.click(button());
    await waitFor(() => expect(mocks.error).toHaveBeenCalledWith('Unable to complete the update action.'));
    expect(log).toHaveBeenCalledWith('Failed to run update action:', "The update's signature does not match the application's key.");
    expectShown('The update did not complete. Check your connection and try again.', 'Check for Updates', false);
  });
});
