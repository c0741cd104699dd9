// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { JsonDiff } = await import('./JsonDiff');

afterEach(cleanup);

const type = (name: string, text: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value: text } });
const status = () => screen.getByRole('status').textContent ?? '';
const changes = () => within(screen.getByRole('list', { name: 'Changes' })).getAllByRole('listitem').map((item) => item.textContent);

it('compares JSON with YAML, filters the changes and matches items by key', async () => {
  render(<JsonDiff />);
  expect(status()).toContain('Ready');
  type('Original', 'a: 1\nlist:\n  - {id: 1, v: a}\n  - {id: 2}\nbig: 12345678901234567890\n');
  type('Modified', '{"a": 2, "list": [{"id": 2}, {"id": 1, "v": "b"}], "big": 12345678901234567891, "new": true}');
  await waitFor(() => expect(status()).toContain('YAML and JSON'));
  expect(status()).toContain('2 added · 1 removed · 4 changed · 0 type changed');
  expect(changes()[0]).toBe('~$.a1 → 2');
  fireEvent.click(screen.getByRole('tab', { name: 'Added 2' }));
  expect(changes()).toEqual(['+$.list[1].v"b"', '+$.newtrue']);
  expect(screen.getByRole('tab', { name: 'Type changed 0' })).toHaveProperty('disabled', true);

  fireEvent.click(screen.getByRole('tab', { name: 'By key' }));
  await waitFor(() => expect(status()).toContain('1 added · 0 removed · 3 changed · 0 type changed'));
  fireEvent.click(screen.getByRole('tab', { name: 'All 4' }));
  expect(changes()).toEqual(['~$.a1 → 2', '~$.list[?(@.id==1)].v"a" → "b"', '~$.big12345678901234567890 → 12345678901234567891', '+$.newtrue']);
  fireEvent.change(screen.getByRole('textbox', { name: 'Original' }), { target: { value: '1' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'Modified' }), { target: { value: '"1"' } });
  await waitFor(() => expect(changes()).toEqual(['!$number 1 → string "1"']));
  // Long values are cut to 119 code units and "…" in the list.
  type('Modified', JSON.stringify('é'.repeat(200)));
  await waitFor(() => expect(changes()).toEqual([`!$number 1 → string "${'é'.repeat(118)}…`]));
});

it('shows reader errors per side, the key notice and no differences', async () => {
  render(<JsonDiff />);
  type('Original', 'hello');
  type('Modified', '{"a": ');
  await waitFor(() => expect(screen.getByRole('alert').textContent).toContain('Modified: Line 1'));
  expect(screen.getByRole('alert').textContent).toContain('Original: Line 1, column 1: Unquoted text "hello".');
  expect(status()).toContain('Invalid input');

  type('Original', '[{"id": 1}, {"v": 2}]');
  type('Modified', '[{"id": 1}, {"v": 2}]');
  fireEvent.click(screen.getByRole('tab', { name: 'By key' }));
  await waitFor(() => expect(screen.getByText('No differences')).toBeTruthy());
  expect(screen.getByText('1 array of objects compared by index. Each item must have a unique "id" value.')).toBeTruthy();
  expect(status()).toBe('JSON · No differencesUTF-8Local processing');
});
