// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { TextCompare } = await import('./TextCompare');

afterEach(cleanup);

const type = (name: string, text: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value: text } });
const rows = () => within(screen.getByRole('list', { name: 'Differences' })).getAllByRole('listitem').map((row) => row.textContent);

it('compares two texts in each view and steps through the changes', async () => {
  render(<TextCompare />);
  expect(screen.getByRole('status').textContent).toContain('Ready');
  type('Original', 'a\nb\nc\n1\n2\n3\n4\n5\n6\n7\ncolour');
  type('Modified', 'a\nx\nc\n1\n2\n3\n4\n5\n6\n7\ncolor');
  await waitFor(() => expect(screen.getByRole('status').textContent).toContain('Different82% similar0 added · 0 removed · 2 modified'));
  expect(screen.getAllByText('11 lines')).toHaveLength(2);
  expect(rows().slice(0, 4)).toEqual(['1a', '2-b', '2+x', '3c']);
  expect(screen.getByText('Change 1 of 2')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Next change' }));
  expect(screen.getByText('Change 2 of 2')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Next change' }));
  expect(screen.getByText('Change 1 of 2')).toBeTruthy();

  fireEvent.click(screen.getByRole('tab', { name: 'Character' }));
  await waitFor(() => expect(rows()).toEqual(['Line 2bx', 'Line 11colour']));
  const colour = within(screen.getAllByRole('listitem')[1]).getByText('u');
  expect(colour.className).toBe('text-compare-item-removed');

  fireEvent.click(screen.getByRole('tab', { name: 'Unified' }));
  expect(rows()).toEqual([
    '--- original',
    '+++ modified',
    '@@ -1,5 +1,5 @@',
    ' a',
    '-b',
    '+x',
    ' c',
    ' 1',
    ' 2',
    '@@ -8,4 +8,4 @@',
    ' 5',
    ' 6',
    ' 7',
    '-colour',
    '+color',
  ]);
  expect(screen.getByRole('button', { name: 'Copy patch' })).toBeTruthy();
});

it('applies the options, says when the texts are identical and swaps them', async () => {
  render(<TextCompare />);
  type('Original', 'Hello  world');
  type('Modified', ' hello world ');
  await waitFor(() => expect(screen.getByRole('status').textContent).toContain('Different0% similar'));
  fireEvent.click(screen.getByRole('switch', { name: 'Ignore whitespace' }));
  fireEvent.click(screen.getByRole('switch', { name: 'Ignore case' }));
  await waitFor(() => expect(screen.getByRole('status').textContent).toContain('Identical100% similar'));
  fireEvent.click(screen.getByRole('tab', { name: 'Word' }));
  expect(screen.getByText('No word-level changes were found.')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Swap' }));
  expect((screen.getByRole('textbox', { name: 'Original' }) as HTMLTextAreaElement).value).toBe(' hello world ');
  fireEvent.click(screen.getAllByRole('button', { name: 'Clear' })[0]);
  fireEvent.click(screen.getAllByRole('button', { name: 'Clear' })[0]);
  await waitFor(() => expect(screen.getByText('Enter two texts to compare')).toBeTruthy());
  expect(screen.getByRole('button', { name: 'Swap' })).toHaveProperty('disabled', true);
});
