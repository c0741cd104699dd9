// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { YamlJson } = await import('./YamlJson');

afterEach(cleanup);

const picker = (name: string) => screen.getByRole('combobox', { name }) as HTMLSelectElement;
const output = (name: string) => (screen.getByRole('textbox', { name }) as HTMLTextAreaElement).value;

it('takes the source format from a paste into the empty input, and moves a clashing target aside', async () => {
  render(<YamlJson />);
  fireEvent.change(screen.getByRole('textbox', { name: 'YAML input' }), { target: { value: '{"a":1}' } });
  await waitFor(() => expect(picker('Source format').value).toBe('json'), { timeout: 10_000 });
  expect(picker('Target format').value).toBe('yaml');
  expect(await screen.findByText('2 lines')).toBeTruthy();
  expect(output('YAML output')).toBe('a: 1\n');
}, 20_000);

it('swaps a clashing pick, loads TOML on first need, and Swap turns the output into the input', async () => {
  render(<YamlJson />);
  fireEvent.change(picker('Target format'), { target: { value: 'yaml' } });
  expect([picker('Source format').value, picker('Target format').value]).toEqual(['json', 'yaml']);
  fireEvent.change(picker('Target format'), { target: { value: 'toml' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'JSON input' }), { target: { value: '{"a":{"b":[1,2]}}' } });
  await waitFor(() => expect(output('TOML output')).toBe('[a]\nb = [ 1, 2 ]\n'), { timeout: 10_000 });
  fireEvent.click(screen.getByRole('button', { name: 'Swap' }));
  expect([picker('Source format').value, picker('Target format').value]).toEqual(['toml', 'json']);
  await waitFor(() => expect(output('JSON output')).toBe('{\n  "a": {\n    "b": [\n      1,\n      2\n    ]\n  }\n}'));
  fireEvent.change(screen.getByRole('textbox', { name: 'TOML input' }), { target: { value: 'a = ' } });
  expect(await screen.findByText('Line 1, column 5: Invalid TOML document: invalid value')).toBeTruthy();
  expect(screen.getByText('Invalid input')).toBeTruthy();
}, 20_000);

it('groups the digits of the line and document counts', async () => {
  render(<YamlJson />);
  const documents = Array.from({ length: 1001 }, (_, at) => `a: ${at}`).join('\n---\n');
  fireEvent.change(screen.getByRole('textbox', { name: 'YAML input' }), { target: { value: documents } });
  expect(await screen.findByText('3,005 lines · 1,001 documents converted to a JSON array', undefined, { timeout: 10_000 })).toBeTruthy();
}, 20_000);
