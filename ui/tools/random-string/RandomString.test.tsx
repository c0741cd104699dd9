// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { RandomString } = await import('./RandomString');

afterEach(cleanup);

const lines = () => (screen.getByRole('textbox', { name: 'Random strings' }) as HTMLTextAreaElement).value.split('\n');

it('makes Nano IDs at open and hex bytes with their own length', async () => {
  render(<RandomString />);
  await waitFor(() => expect(lines()).toHaveLength(5));
  expect(lines().every((line) => /^[A-Za-z0-9_-]{21}$/.test(line))).toBe(true);
  expect(screen.getByText('~126 bits · 5 strings · 64-character alphabet')).toBeTruthy();
  fireEvent.click(screen.getByRole('tab', { name: 'Hex' }));
  await waitFor(() => expect(lines()[0]).toMatch(/^[0-9a-f]{32}$/));
  expect(screen.getByLabelText('Characters').textContent).toBe('0123456789abcdef (encoded from random bytes)');
  fireEvent.change(screen.getByLabelText('Bytes'), { target: { value: 'abc' } });
  fireEvent.blur(screen.getByLabelText('Bytes'));
  expect((screen.getByLabelText('Bytes') as HTMLInputElement).value).toBe('16');
});

it('uses a typed alphabet by code point and reports a bad one', async () => {
  render(<RandomString />);
  fireEvent.click(screen.getByRole('tab', { name: 'Custom' }));
  fireEvent.change(screen.getByLabelText('Alphabet'), { target: { value: '😀😀a' } });
  await waitFor(() => expect(screen.getByLabelText('Characters').textContent).toBe('😀a'));
  expect(lines()[0]).toMatch(/^(😀|a){21}$/u);
  fireEvent.change(screen.getByLabelText('Alphabet'), { target: { value: 'aaaa' } });
  await waitFor(() => expect(screen.getByText('The alphabet needs at least 2 different characters.')).toBeTruthy());
  expect(screen.getByText('No alphabet')).toBeTruthy();
  expect((screen.getByRole('button', { name: 'Regenerate' }) as HTMLButtonElement).disabled).toBe(true);
});
