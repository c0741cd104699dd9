// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { deferred, whenLoaded } from './deferred';

afterEach(cleanup);

function Greeting({ name }: { name: string }) {
  return <p>Hello {name}</p>;
}

describe('deferred', () => {
  it('shows the component once its code arrives, and at once after a preload', async () => {
    let arrive: (component: typeof Greeting) => void = () => {};
    const load = vi.fn(() => new Promise<typeof Greeting>((resolve) => (arrive = resolve)));
    const greeting = deferred(load);
    render(<greeting.Component name="first" />);
    expect(screen.queryByText('Hello first')).toBeNull();
    await act(async () => arrive(Greeting));
    expect(screen.getByText('Hello first')).toBeTruthy();

    // Loaded: a new mount draws in the same render, with no frame left empty.
    cleanup();
    render(<greeting.Component name="second" />);
    expect(screen.getByText('Hello second')).toBeTruthy();
    await greeting.preload();
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('renders nothing and logs when the code cannot be fetched', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new Error('offline');
    const broken = deferred<{ name: string }>(() => Promise.reject(failure));
    const { container } = render(
      <div>
        <broken.Component name="x" />
        <span>frame</span>
      </div>,
    );
    await act(async () => {
      await broken.preload().catch(() => undefined);
    });
    expect(container.textContent).toBe('frame');
    expect(log).toHaveBeenCalledWith('Failed to load part of the interface:', failure);
    log.mockRestore();
  });

  it('fetches again after a failed fetch, for the next render and the next preload', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi.fn<() => Promise<typeof Greeting>>().mockRejectedValueOnce(new Error('offline')).mockResolvedValue(Greeting);
    const greeting = deferred(load);
    const { container, rerender } = render(<greeting.Component name="first" />);
    await act(async () => {});
    expect(container.textContent).toBe('');
    rerender(<greeting.Component name="again" />);
    await act(async () => {});
    expect(screen.getByText('Hello again')).toBeTruthy();
    expect(load).toHaveBeenCalledTimes(2);

    const failingPreload = deferred(vi.fn<() => Promise<typeof Greeting>>().mockRejectedValueOnce(new Error('offline')).mockResolvedValue(Greeting));
    await expect(failingPreload.preload()).rejects.toThrow('offline');
    await expect(failingPreload.preload()).resolves.toBe(Greeting);
    expect(failingPreload.isLoaded()).toBe(true);
    log.mockRestore();
  });

  it('opens only once the code is there: at once when it is, else when it arrives', async () => {
    let arrive: (component: typeof Greeting) => void = () => {};
    const greeting = deferred(() => new Promise<typeof Greeting>((resolve) => (arrive = resolve)));
    const opened: string[] = [];
    whenLoaded(greeting, () => opened.push('early'));
    expect(opened).toEqual([]);
    arrive(Greeting);
    await greeting.preload();
    expect(opened).toEqual(['early']);
    whenLoaded(greeting, () => opened.push('late'));
    expect(opened).toEqual(['early', 'late']);
  });
});
