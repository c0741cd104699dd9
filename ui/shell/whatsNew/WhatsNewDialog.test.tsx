// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, renderHook, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const SEEN = 'brambix-whats-new-seen-version';

// Each test starts a fresh run: new module state, storage as the previous run left it.
async function startRun() {
  vi.resetModules();
  return import('./index');
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('WhatsNewDialog', () => {
  it('shows the note as a titled dialog and stores the version when closed by "Got it"', async () => {
    const { WhatsNewDialog } = await startRun();
    const onClose = vi.fn();
    render(<WhatsNewDialog version="2.11.0" onClose={onClose} />);

    const dialog = screen.getByRole('dialog', { name: 'Brambix 2.11.0' });
    expect(dialog.querySelector('h2:not(.whats-new-title)')?.textContent).toBe('Highlights');
    expect(dialog.querySelectorAll('li').length).toBeGreaterThan(2);
    expect(screen.getByRole('button', { name: "Close what's new" })).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Got it' }));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(SEEN)).toBe('2.11.0');
  });

  it.each([
    ['Escape', (dialog: HTMLElement) => fireEvent.keyDown(dialog, { key: 'Escape' })],
    ['the close button', () => fireEvent.click(screen.getByRole('button', { name: "Close what's new" }))],
  ])('marks the note seen when closed by %s', async (_, closeBy) => {
    const { WhatsNewDialog } = await startRun();
    const onClose = vi.fn();
    render(<WhatsNewDialog version="2.0.0" onClose={onClose} />);
    closeBy(screen.getByRole('dialog'));
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(SEEN)).toBe('2.0.0');
  });

  it('stays open, unseen, after a press outside it', async () => {
    const { WhatsNewDialog } = await startRun();
    const onClose = vi.fn();
    render(<WhatsNewDialog version="2.0.0" onClose={onClose} />);
    // The dialog starts listening for outside presses a moment after it opens.
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    fireEvent.pointerDown(document.body);
    expect(onClose).not.toHaveBeenCalled();
    expect(localStorage.getItem(SEEN)).toBeNull();
  });

  it('moves focus into the dialog and gives it back to the opener', async () => {
    const { WhatsNewDialog } = await startRun();
    function Opener() {
      const [open, setOpen] = useState(false);
      return (
        <>
          <button onClick={() => setOpen(true)}>Version</button>
          {open && <WhatsNewDialog version="2.11.0" onClose={() => setOpen(false)} />}
        </>
      );
    }
    render(<Opener />);
    const opener = screen.getByRole('button', { name: 'Version' });
    act(() => opener.focus());
    fireEvent.click(opener);
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: "Close what's new" })));
    fireEvent.click(screen.getByRole('button', { name: 'Got it' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(opener));
  });

  it('renders nothing for a version without a note', async () => {
    const { WhatsNewDialog } = await startRun();
    render(<WhatsNewDialog version="2.12.0" onClose={() => {}} />);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('once per version', () => {
  it('opens at the first start of a version, not after it was closed, and again after an update', async () => {
    let run = await startRun();
    const open = vi.fn();
    let hook = renderHook(({ version }) => run.useOpenWhatsNewWhenUnseen(version, open), {
      initialProps: { version: null as string | null },
    });
    expect(open).not.toHaveBeenCalled();
    hook.rerender({ version: '2.10.0' });
    hook.rerender({ version: '2.10.0' });
    expect(open).toHaveBeenCalledTimes(1);
    run.seenVersion.markSeen('2.10.0');
    hook.unmount();

    run = await startRun();
    hook = renderHook(({ version }) => run.useOpenWhatsNewWhenUnseen(version, open), {
      initialProps: { version: '2.10.0' as string | null },
    });
    expect(open).toHaveBeenCalledTimes(1);
    hook.unmount();

    run = await startRun();
    renderHook(() => run.useOpenWhatsNewWhenUnseen('2.11.0', open));
    expect(open).toHaveBeenCalledTimes(2);
  });

  it('never opens, and shows no dot, without a note or without a version', async () => {
    const run = await startRun();
    const open = vi.fn();
    for (const version of ['2.12.0', null]) {
      renderHook(() => run.useOpenWhatsNewWhenUnseen(version, open));
      const { result } = renderHook(() => run.useWhatsNew(version));
      expect(result.current).toEqual({ note: null, unseen: false });
    }
    expect(open).not.toHaveBeenCalled();
  });

  it('clears the dot for the run even when storage refuses the write', async () => {
    const run = await startRun();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('quota');
    });
    const { result } = renderHook(() => run.useWhatsNew('2.9.0'));
    expect(result.current.unseen).toBe(true);
    act(() => run.seenVersion.markSeen('2.9.0'));
    expect(result.current.unseen).toBe(false);
    expect(error).toHaveBeenCalledWith("Failed to save seen what's new version:", expect.any(Error));
  });
});
