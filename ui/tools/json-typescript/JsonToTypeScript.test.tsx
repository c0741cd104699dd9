// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { JsonToTypeScript } = await import('./JsonToTypeScript');

afterEach(cleanup);

const type = (name: string, text: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value: text } });
const status = () => screen.getByRole('status').textContent ?? '';

it('writes the sample as each target with its options', async () => {
  render(<JsonToTypeScript />);
  expect(screen.getByText('TypeScript types appear here')).toBeTruthy();
  expect(status()).toContain('Ready');
  type('JSON input', '{"id": 1, "name": "Ada", "tags": ["admin"]}');
  expect((await screen.findByRole('textbox', { name: 'TypeScript output' })).textContent).toBe(
    'export interface Root {\n  id: number;\n  name: string;\n  tags: string[];\n}',
  );
  expect(status()).toContain('1 type · TypeScript');

  fireEvent.click(screen.getByRole('checkbox', { name: 'Readonly' }));
  fireEvent.click(screen.getByRole('button', { name: 'Type aliases' }));
  expect((await screen.findByText(/export type Root = \{/)).textContent).toContain('  readonly id: number;');

  type('Root name', 'user');
  fireEvent.click(screen.getByRole('tab', { name: 'Go' }));
  // The tab shows at once; the new root name reaches the output after the core's answer.
  await waitFor(() =>
    expect(screen.getByRole('textbox', { name: 'Go output' }).textContent).toBe(
      'type User struct {\n\tID   int64    `json:"id"`\n\tName string   `json:"name"`\n\tTags []string `json:"tags"`\n}',
    ),
  );
  expect(screen.getByRole('button', { name: 'Copy Go' })).toBeTruthy();
  expect(status()).toContain('1 type · Go');

  fireEvent.click(screen.getByRole('tab', { name: 'Python' }));
  fireEvent.click(await screen.findByRole('button', { name: 'Pydantic models' }));
  expect((await screen.findByText(/class User\(BaseModel\)/)).textContent).toContain('from pydantic import BaseModel');
});

it('shows the reading error with its position and keeps the input', async () => {
  render(<JsonToTypeScript />);
  type('JSON input', '[{"a": 1},\n {"a": 2,}]');
  expect((await screen.findByRole('alert')).textContent).toBe('Line 2, column 10: Invalid JSON. Trailing comma before }');
  expect(status()).toContain('Invalid JSON');
  expect((screen.getByRole('textbox', { name: 'JSON input' }) as HTMLTextAreaElement).value).toBe('[{"a": 1},\n {"a": 2,}]');
  fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  expect(await screen.findByText('TypeScript types appear here')).toBeTruthy();
});
