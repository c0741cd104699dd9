// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { UnitConverter } = await import('./UnitConverter');

afterEach(cleanup);


const field = (name: string) => screen.getByLabelText(name) as HTMLInputElement & HTMLSelectElement;
const summary = () => document.querySelector('.unit-converter-summary')?.textContent ?? '';

// The first test also waits for the core to load, which takes a while on a busy machine.
describe('UnitConverter', { timeout: 20_000 }, () => {
  it('converts the default metre to kilometres, and swaps with the shown result as the new value', async () => {
    render(<UnitConverter />);
    await waitFor(() => expect(field('Result').value).toBe('0.001'));
    expect(summary()).toBe('1 Meter = 0.001 Kilometer');
    fireEvent.click(screen.getByRole('button', { name: 'Swap units' }));
    await waitFor(() => expect(field('Result').value).toBe('1'));
    expect(field('Value').value).toBe('0.001');
    expect(field('From').value).toBe('kilometer');
    expect(field('To').value).toBe('meter');
  });

  it('starts a category from its first two units, and leaves the result empty without a value', async () => {
    render(<UnitConverter />);
    await waitFor(() => expect(screen.getAllByRole('option', { name: 'Temperature' })).toHaveLength(1));
    fireEvent.change(field('Category'), { target: { value: 'temperature' } });
    fireEvent.change(field('Value'), { target: { value: '100' } });
    await waitFor(() => expect(field('Result').value).toBe('212'));
    expect(field('From').value).toBe('celsius');
    expect(within(field('To')).getByRole('option', { name: 'Fahrenheit (°F)' })).toBeTruthy();
    fireEvent.change(field('Value'), { target: { value: '' } });
    await waitFor(() => expect(field('Result').value).toBe(''));
    expect(summary()).toBe(' Celsius =  Fahrenheit');
  });
});

it('shows a result beyond the largest number as invalid input, not as Infinity', async () => {
  render(<UnitConverter />);
  await waitFor(() => expect(screen.getAllByRole('option', { name: 'Data' })).toHaveLength(1), { timeout: 20_000 });
  fireEvent.change(field('Category'), { target: { value: 'data' } });
  fireEvent.change(field('From'), { target: { value: 'gigabyte' } });
  fireEvent.change(field('To'), { target: { value: 'byte' } });
  fireEvent.change(field('Value'), { target: { value: '1e308' } });
  await waitFor(() => expect(screen.getByRole('status').textContent).toMatch(/^Invalid input/));
  expect(field('Result').value).toBe('');
  expect(summary()).not.toMatch(/Infinity/);
}, 20_000);
