// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ToolViewLoader } from './viewTable';

// A view with its own state, to tell a fresh instance from a kept one.
function Counter() {
  const [count, setCount] = useState(0);
  return <button onClick={() => setCount(count + 1)}>{`Clicked ${count}`}</button>;
}

const loaders = new Map<string, ToolViewLoader>();

vi.mock('./viewTable', () => ({ viewLoaders: loaders }));

const { ToolView } = await import('./ToolView');
const { findTool } = await import('./catalog');

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

afterEach(cleanup);

describe('ToolView', () => {
  it('shows a loading line, then the view; a remount is a fresh instance loaded once', async () => {
    const pending = deferred<{ default: typeof Counter }>();
    const load = vi.fn(() => pending.promise);
    loaders.set('base64', load);
    const tool = findTool('base64')!;

    const first = render(<ToolView tool={tool} />);
    expect(screen.getByRole('status').textContent).toBe('Loading Base64…');
    await act(async () => pending.resolve({ default: Counter }));
    fireEvent.click(screen.getByRole('button', { name: 'Clicked 0' }));
    expect(screen.getByRole('button').textContent).toBe('Clicked 1');
    first.unmount();

    render(<ToolView tool={tool} />);
    expect(screen.getByRole('button').textContent).toBe('Clicked 0');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('shows a placeholder for a tool without a view', () => {
    render(<ToolView tool={findTool('stopwatch')!} />);
    expect(screen.getByText('Stopwatch is not available yet.')).toBeTruthy();
  });

  it('reports a failed load and tries again on the next opening', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi
      .fn<ToolViewLoader>()
      .mockRejectedValueOnce(new Error('chunk missing'))
      .mockResolvedValueOnce({ default: Counter });
    loaders.set('checksum', load);
    const tool = findTool('checksum')!;

    const first = render(<ToolView tool={tool} />);
    expect((await screen.findByRole('alert')).textContent).toContain('Checksum could not be loaded.');
    expect(console.error).toHaveBeenCalledWith('Failed to load the Checksum view:', expect.any(Error));
    first.unmount();

    render(<ToolView tool={tool} />);
    expect(await screen.findByRole('button', { name: 'Clicked 0' })).toBeTruthy();
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('retries in place from the failure notice, and treats a module without a view as a failure', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const load = vi
      .fn<ToolViewLoader>()
      .mockResolvedValueOnce({} as never)
      .mockResolvedValueOnce({ default: Counter });
    loaders.set('semver', load);

    render(<ToolView tool={findTool('semver')!} />);
    fireEvent.click(await screen.findByRole('button', { name: 'Try again' }));
    expect(await screen.findByRole('button', { name: 'Clicked 0' })).toBeTruthy();
  });
});
