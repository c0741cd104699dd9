// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';

vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { PasswordGenerator } = await import('./PasswordGenerator');

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

it('regenerates on every change, rates the settings and keeps the password when no class is on', async () => {
  const toast = vi.spyOn(notifications, 'error').mockReturnValue(0);
  render(<PasswordGenerator />);
  const field = () => (screen.getByLabelText('Generated Password') as HTMLInputElement).value;
  await waitFor(() => expect(field()).toHaveLength(16));
  expect(screen.getByText('Strong')).toBeTruthy();
  fireEvent.change(screen.getByLabelText('Password Length: 16'), { target: { value: '11' } });
  await waitFor(() => expect(field()).toHaveLength(11));
  expect(screen.getByText('Fair')).toBeTruthy();
  for (const name of ['Uppercase (A-Z)', 'Numbers (0-9)', 'Symbols (!@#$...)']) {
    fireEvent.click(screen.getByRole('switch', { name }));
  }
  await waitFor(() => expect(field()).toMatch(/^[a-z]{11}$/));
  const before = field();
  fireEvent.click(screen.getByRole('button', { name: 'Generate new password' }));
  await waitFor(() => expect(field()).not.toBe(before));
  const kept = field();
  fireEvent.click(screen.getByRole('switch', { name: 'Lowercase (a-z)' }));
  await waitFor(() => expect(toast).toHaveBeenCalledWith('Please select at least one character type'));
  expect(field()).toBe(kept);
  expect(screen.getByText('Weak')).toBeTruthy();
});
