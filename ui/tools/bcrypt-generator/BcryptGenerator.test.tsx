// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';
import { BcryptGenerator } from './BcryptGenerator';

// A worker that takes the job and never answers, as bcrypt at a high cost seems to.
class SilentWorker {
  static made: SilentWorker[] = [];
  posted: unknown[] = [];
  terminated = false;
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  constructor() {
    SilentWorker.made.push(this);
  }
  postMessage(message: unknown) {
    this.posted.push(message);
  }
  terminate() {
    this.terminated = true;
  }
}

beforeEach(() => {
  SilentWorker.made = [];
  vi.stubGlobal('Worker', SilentWorker);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

it('Cancel ends the worker and gives the form back; the next run starts a new worker', async () => {
  const toast = vi.spyOn(notifications, 'error').mockReturnValue(0);
  render(<BcryptGenerator />);
  fireEvent.change(screen.getByPlaceholderText('Enter password or text to hash...'), { target: { value: 'secret' } });
  fireEvent.click(screen.getByRole('button', { name: 'Generate Bcrypt Hash' }));
  expect(await screen.findByRole('button', { name: 'Hashing (round 12)…' })).toHaveProperty('disabled', true);
  expect(SilentWorker.made[0].posted).toEqual([{ id: 1, name: 'hash', args: ['secret', 12] }]);

  fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
  expect(SilentWorker.made[0].terminated).toBe(true);
  expect(await screen.findByRole('button', { name: 'Generate Bcrypt Hash' })).toHaveProperty('disabled', false);
  expect(screen.queryByRole('button', { name: 'Cancel' })).toBeNull();
  expect(toast).not.toHaveBeenCalled();

  fireEvent.click(screen.getByRole('button', { name: 'Generate Bcrypt Hash' }));
  await waitFor(() => expect(SilentWorker.made).toHaveLength(2));
});

it('refuses a cost-31 hash before it reaches the worker', async () => {
  const toast = vi.spyOn(notifications, 'error').mockReturnValue(0);
  render(<BcryptGenerator />);
  fireEvent.click(screen.getByRole('tab', { name: 'Verify Hash' }));
  fireEvent.change(screen.getByPlaceholderText('Enter the original plain text...'), { target: { value: 'secret' } });
  fireEvent.change(screen.getByPlaceholderText('Paste the bcrypt hash here (e.g. $2b$12$…)'), {
    target: { value: `  $2b$31$${'a'.repeat(53)}  ` },
  });
  fireEvent.click(screen.getByRole('button', { name: 'Verify Hash' }));
  expect(toast).toHaveBeenCalledWith('This hash uses cost 31. The tool checks hashes up to cost 20.');
  expect(SilentWorker.made).toHaveLength(0);
});

it('warns about a hash that is not in the accepted form', () => {
  render(<BcryptGenerator />);
  fireEvent.click(screen.getByRole('tab', { name: 'Verify Hash' }));
  fireEvent.change(screen.getByPlaceholderText('Paste the bcrypt hash here (e.g. $2b$12$…)'), {
    target: { value: `$2x$12$${'a'.repeat(53)}` },
  });
  expect(screen.getByRole('alert').textContent).toContain("This doesn't look like a valid bcrypt hash.");
});
