// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { NumberBase } = await import('./NumberBase');

afterEach(cleanup);

const number = () => screen.getByRole('textbox', { name: 'Number' });

function valueOf(label: string): string {
  const term = screen.getAllByRole('term').find((element) => element.textContent === label);
  if (!term) throw new Error(`No row ${label}`);
  return term.nextElementSibling?.textContent ?? '';
}

it('reads a literal, shows every base and the fixed width, and a bit click rewrites the input', async () => {
  render(<NumberBase />);
  fireEvent.change(number(), { target: { value: '0xff' } });
  await waitFor(() => expect(screen.getByText('Read as hexadecimal.')).toBeTruthy());
  expect(valueOf('Decimal')).toBe('255');
  expect(valueOf('Binary')).toBe('11111111');
  expect(valueOf('Base 36')).toBe('73');
  expect(valueOf('Hex (32-bit)')).toBe('000000FF');
  expect(screen.getByText('Set bits: 8. Highest set bit: 7. Lowest set bit: 0.')).toBeTruthy();

  fireEvent.click(screen.getByRole('button', { name: 'Bit 8' }));
  await waitFor(() => expect((number() as HTMLInputElement).value).toBe('0x1FF'));
  await waitFor(() => expect(valueOf('Decimal')).toBe('511'));
  expect(screen.getByRole('button', { name: 'Bit 8' }).getAttribute('aria-pressed')).toBe('true');
});

it('shows read errors and the custom base alert, and switches a Roman input to Auto past 3999', async () => {
  render(<NumberBase />);
  fireEvent.change(number(), { target: { value: '-2 ** 2' } });
  await waitFor(() =>
    expect(screen.getByRole('alert').textContent).toBe('Add parentheses around the "-" and its operand, or around the "**".'),
  );

  fireEvent.change(screen.getByRole('spinbutton', { name: 'Custom base' }), { target: { value: '40' } });
  await waitFor(() => expect(screen.getAllByRole('alert').map((alert) => alert.textContent)).toContain('Enter a custom base from 2 to 36.'));

  fireEvent.change(screen.getByRole('spinbutton', { name: 'Custom base' }), { target: { value: '36' } });
  fireEvent.click(within(screen.getByRole('group', { name: 'Input base' })).getByRole('button', { name: 'Roman' }));
  fireEvent.change(number(), { target: { value: 'MMMCMXCIX' } });
  await waitFor(() => expect(screen.getByText('Read as a Roman numeral.')).toBeTruthy());
  fireEvent.click(screen.getByRole('button', { name: 'Bit 12' }));
  await waitFor(() => expect((number() as HTMLInputElement).value).toBe('8095'));
  expect(within(screen.getByRole('group', { name: 'Input base' })).getByRole('button', { name: 'Auto' }).getAttribute('aria-pressed')).toBe('true');
  await waitFor(() => expect(valueOf('Roman')).toBe('No Roman numeral (1 to 3999 only).'));
});
