// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { ColorPalette } = await import('./ColorPalette');

afterEach(cleanup);

it('shows the notations of a typed colour, and the invalid message once it settles', async () => {
  render(<ColorPalette />);
  const input = screen.getByRole('textbox', { name: 'Color' });
  fireEvent.change(input, { target: { value: 'rgb(255 0 0 / 50%)' } });
  await waitFor(() => expect(screen.getByText('#FF000080')).toBeTruthy());
  expect(screen.getByText('rgba(255, 0, 0, 0.5)')).toBeTruthy();
  fireEvent.change(input, { target: { value: 'fff' } });
  await waitFor(() => expect(screen.getByText('Not a valid CSS color.')).toBeTruthy());
  expect(screen.getByText('Enter a valid color above to see its palette.')).toBeTruthy();
}, 20_000);

it('checks contrast and suggests a fix', async () => {
  render(<ColorPalette />);
  await waitFor(() => expect(screen.getByLabelText('Contrast ratio').textContent).toBe('4.47:1'));
  expect(screen.getByText('A foreground of #747474 reaches 4.67:1 for AA normal text.')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Use this foreground' }));
  await waitFor(() => expect(screen.getByText('This pair meets AA normal text.')).toBeTruthy());
}, 20_000);
