// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from '../../bridge/hostBridge';

vi.mock('../../widgets/notifications', () => ({
  notifications: { show: vi.fn(), success: vi.fn(), error: vi.fn(), dismissAll: vi.fn() },
}));

interface PendingCall {
  accelerator: string | null;
  answer: (error: string | null) => void;
}

let calls: PendingCall[];

/** A fresh copy of the shortcut modules, wired to a host that answers when told to. */
async function loadWithHost() {
  vi.resetModules();
  calls = [];
  const bridgeModule = await import('../../bridge/hostBridge');
  const host = {
    platform: 'linux',
    setGlobalShortcut: (accelerator: string | null) =>
      new Promise<string | null>((answer) => calls.push({ accelerator, answer })),
    setAutoUpdate: () => Promise.resolve(),
  } as unknown as HostBridge;
  bridgeModule.provideDesktopBridge(() => host);
  window.__BRAMBIX_DESKTOP__ = true;
  const store = await import('./globalShortcutStore');
  const { ShortcutsSection } = await import('./ShortcutsSection');
  function Shell({ sectionOpen }: { sectionOpen: boolean }) {
    store.useGlobalShortcutRegistration();
    return sectionOpen ? <ShortcutsSection hasHost /> : null;
  }
  return { Shell };
}

const accelerators = () => calls.map((call) => call.accelerator);

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  delete window.__BRAMBIX_DESKTOP__;
});

describe('registering the system-wide shortcut', () => {
  it('registers the stored setting, withdraws it while the section is shown and registers it again after', async () => {
    localStorage.setItem(
      'brambix-global-shortcut-v1',
      JSON.stringify({ enabled: true, code: 'KeyJ', meta: true, ctrl: false, alt: true, shift: false }),
    );
    const { Shell } = await loadWithHost();
    const view = render(<Shell sectionOpen={false} />);
    expect(accelerators()).toEqual(['Super+Alt+KeyJ']);
    view.rerender(<Shell sectionOpen />);
    expect(accelerators().at(-1)).toBeNull();
    view.rerender(<Shell sectionOpen={false} />);
    expect(accelerators().at(-1)).toBe('Super+Alt+KeyJ');
  });

  it('switching it off withdraws it and disables recording until it is on again', async () => {
    const { Shell } = await loadWithHost();
    render(<Shell sectionOpen />);
    const record = screen.getByRole('button', { name: /^Record Show Brambix, / });
    expect(record.textContent).toBe('Ctrl+Shift+Space');
    fireEvent.click(screen.getByRole('switch', { name: 'Use the Show Brambix shortcut' }));
    expect(record).toHaveProperty('disabled', true);
    expect(JSON.parse(localStorage.getItem('brambix-global-shortcut-v1')!).enabled).toBe(false);
    cleanup();
    const last = await loadWithHost();
    render(<last.Shell sectionOpen={false} />);
    expect(accelerators()).toEqual([null]);
  });

  it('shows the answer of the newest registration as an alert and ignores older answers', async () => {
    const { Shell } = await loadWithHost();
    const view = render(<Shell sectionOpen={false} />);
    view.rerender(<Shell sectionOpen />);
    view.rerender(<Shell sectionOpen={false} />);
    // Three calls: register, withdraw, register again. Only the last one's answer counts.
    expect(accelerators()).toEqual(['Control+Shift+Space', null, 'Control+Shift+Space']);
    await act(async () => calls[2].answer('The combination is taken'));
    await act(async () => calls[0].answer(null));
    view.rerender(<Shell sectionOpen />);
    await act(async () => calls[3].answer(null));
    expect(screen.getByRole('alert').textContent).toBe(
      'Ctrl+Shift+Space could not be registered. Another app may use it, or this desktop does not support global shortcuts. Choose a different combination.',
    );
  });

  it('records only combinations with Cmd, Ctrl or Alt, or a function key', async () => {
    const { Shell } = await loadWithHost();
    render(<Shell sectionOpen />);
    fireEvent.click(screen.getByRole('button', { name: /^Record Show Brambix, / }));
    expect(screen.getByRole('status').textContent).toBe(
      'Press a combination with Cmd, Ctrl, or Alt. Press Esc to cancel.',
    );
    const cancel = screen.getByRole('button', { name: 'Press keys for Show Brambix, or click to cancel' });
    expect(cancel.textContent).toBe('Press keys…');
    fireEvent.keyDown(window, { key: 'A', code: 'KeyA', shiftKey: true });
    expect(cancel.textContent).toBe('Press keys…');
    fireEvent.keyDown(window, { key: 'k', code: 'KeyK', ctrlKey: true, shiftKey: true });
    expect(screen.getByRole('button', { name: /^Record Show Brambix, / }).textContent).toBe('Ctrl+Shift+K');
    expect(JSON.parse(localStorage.getItem('brambix-global-shortcut-v1')!)).toEqual({
      enabled: true,
      code: 'KeyK',
      meta: false,
      ctrl: true,
      alt: false,
      shift: true,
    });

    fireEvent.click(screen.getByRole('button', { name: /^Record Show Brambix, / }));
    fireEvent.keyDown(window, { key: 'F8', code: 'F8' });
    expect(screen.getByRole('button', { name: /^Record Show Brambix, / }).textContent).toBe('F8');

    fireEvent.click(screen.getByRole('button', { name: /^Record Show Brambix, / }));
    fireEvent.keyDown(window, { key: 'Escape', code: 'Escape' });
    expect(screen.getByRole('button', { name: /^Record Show Brambix, / }).textContent).toBe('F8');
    expect(screen.queryByRole('status')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Reset Show Brambix' }));
    expect(screen.getByRole('button', { name: /^Record Show Brambix, / }).textContent).toBe('Ctrl+Shift+Space');
  });
});
