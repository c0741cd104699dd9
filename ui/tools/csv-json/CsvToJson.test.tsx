// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { csvFileBytes } from './savedCsv';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { CsvToJson } = await import('./CsvToJson');

afterEach(cleanup);

const type = (name: string, value: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value } });

it('converts semicolon CSV with the detected delimiter and the counts', async () => {
  render(<CsvToJson />);
  type('CSV input', 'a;b\n1;x');
  expect(await screen.findByText('1 row · 2 columns')).toBeTruthy();
  expect((screen.getByRole('textbox', { name: 'JSON output' }) as HTMLTextAreaElement).value).toBe(
    '[\n  {\n    "a": "1",\n    "b": "x"\n  }\n]',
  );
  expect(await screen.findByRole('option', { name: 'Auto (Semicolon (;))' })).toBeTruthy();
});

it('turns the output into the input when the direction changes, and words invalid JSON as the engine does', async () => {
  render(<CsvToJson />);
  type('CSV input', 'a,b\n1,2');
  await screen.findByText('1 row · 2 columns');
  fireEvent.click(screen.getByRole('tab', { name: 'JSON to CSV' }));
  expect((screen.getByRole('textbox', { name: 'JSON input' }) as HTMLTextAreaElement).value).toContain('"a": "1"');
  expect(await screen.findByText('1 row · 2 columns')).toBeTruthy();
  expect((screen.getByRole('textbox', { name: 'CSV output' }) as HTMLTextAreaElement).value).toBe('a,b\n1,2');
  type('JSON input', '[1,');
  let message = '';
  try {
    JSON.parse('[1,');
  } catch (error) {
    message = (error as Error).message;
  }
  expect(await screen.findByText(`Invalid JSON: ${message}`)).toBeTruthy();
  expect(screen.getByText('Invalid input')).toBeTruthy();
}, 20_000);

it('puts one byte order mark in front of a saved CSV, never two', () => {
  const decode = (bytes: Uint8Array) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
  expect(decode(csvFileBytes('a,b', true))).toBe('\uFEFFa,b');
  expect(decode(csvFileBytes('\uFEFFa,b', true))).toBe('\uFEFFa,b');
  expect(decode(csvFileBytes('a,b', false))).toBe('a,b');
});
