// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { PhpTools } = await import('./PhpTools');

afterEach(cleanup);

const text = (name: string) => (screen.getByRole('textbox', { name }) as HTMLTextAreaElement).value;

it('repairs a broken length, says so, and Swap serializes the JSON with the right length', async () => {
  render(<PhpTools />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Serialized' }), { target: { value: 'a:1:{s:1:"k";s:5:"héllo";}' } });
  expect(
    await screen.findByText('Repaired 1 string length that did not match the text. Serialize the JSON again to get valid data.'),
  ).toBeTruthy();
  expect(text('JSON')).toBe('{\n  "k": "héllo"\n}');
  expect(screen.getByText('26 → 18 characters')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Swap' }));
  await waitFor(() => expect(text('Serialized')).toBe('a:1:{s:1:"k";s:6:"héllo";}'));
  expect(screen.getByRole('tab', { name: 'From JSON', selected: true })).toBeTruthy();
});

it('shows the reader message with its position for bad JSON', async () => {
  render(<PhpTools />);
  fireEvent.click(screen.getByRole('tab', { name: 'From JSON' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'JSON' }), { target: { value: '{"a" 1}' } });
  expect(await screen.findByText('Expected ":" at position 5')).toBeTruthy();
  expect(screen.getByText('Invalid input')).toBeTruthy();
});

it('reads a PHP array literal and writes JSON back as array() with the switch', async () => {
  render(<PhpTools />);
  fireEvent.click(screen.getByRole('tab', { name: 'Array' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'PHP array' }), { target: { value: "<?php return ['a' => 1, 'b' => [1, 2]];" } });
  await waitFor(() => expect(text('JSON')).toBe('{\n  "a": 1,\n  "b": [\n    1,\n    2\n  ]\n}'), { timeout: 10_000 });
  fireEvent.click(screen.getByRole('button', { name: 'Swap' }));
  await waitFor(() => expect(text('PHP array')).toBe("[\n    'a' => 1,\n    'b' => [\n        1,\n        2,\n    ],\n]"));
  fireEvent.click(screen.getByRole('switch', { name: 'Use array()' }));
  await waitFor(() => expect(text('PHP array')).toBe("array(\n    'a' => 1,\n    'b' => array(\n        1,\n        2,\n    ),\n)"));
}, 20_000);
