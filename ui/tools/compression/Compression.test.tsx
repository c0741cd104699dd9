// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { deflateSync } from 'node:zlib';
import { afterEach, beforeAll, expect, it, vi } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
let coreReady: Promise<Core>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => coreReady,
}));
const saved = vi.hoisted(() => [] as { name: string; bytes: Uint8Array }[]);
vi.mock('../../bridge/saveBlob', () => ({
  saveBlob: async (blob: Blob, name: string) => {
    // jsdom's Blob has no arrayBuffer(); its FileReader reads one.
    const buffer = await new Promise<ArrayBuffer>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result as ArrayBuffer);
      reader.readAsArrayBuffer(blob);
    });
    saved.push({ name, bytes: new Uint8Array(buffer) });
    return true;
  },
}));
beforeAll(async () => {
  coreReady = loadNodeCore();
  await coreReady;
}, 60_000);
const { Compression } = await import('./Compression');

afterEach(() => {
  cleanup();
  saved.length = 0;
});

const HELLO_GZIP = 'H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==';
const status = () => document.querySelector('.workspace-status-tool')?.textContent ?? '';
const notice = () => document.querySelector('.notice-banner')?.textContent ?? '';

function paste(text: string) {
  fireEvent.change(screen.getByRole('textbox', { name: 'Compressed' }), { target: { value: text } });
}

it.each([
  [HELLO_GZIP, 'Detected GZIP from Base64 input.'],
  [btoa(HELLO_GZIP), 'Detected GZIP from Base64 twice, as in Kubernetes Secret data.'],
  [deflateSync('hello').toString('hex').replace(/(..)/g, '$1:'), 'Detected zlib from hex input.'],
])('decompresses %s with its notice', async (text, expected) => {
  render(<Compression />);
  paste(text);
  await waitFor(() => expect(notice()).toBe(expected));
  expect(screen.getByRole('textbox', { name: 'Text' })).toHaveProperty('value', 'hello');
});

it('shows the status and saves under the default name', async () => {
  render(<Compression />);
  paste(HELLO_GZIP);
  await waitFor(() => expect(status()).toBe('25 B compressed · 5 B original · 500% of original'));
  fireEvent.click(screen.getByRole('button', { name: 'Save file' }));
  await waitFor(() => expect(saved.map((s) => s.name)).toEqual(['decompressed.txt']));
  expect(new TextDecoder().decode(saved[0].bytes)).toBe('hello');
});

it.each([
  ['%%%', 'Auto', 'Enter compressed data as Base64 or hex.'],
  ['AAAA', 'Auto', 'The data is not GZIP, zlib, or raw deflate. Check that you copied all of it.'],
  [deflateSync('hello').toString('base64'), 'GZIP', 'The data is not valid GZIP. It is corrupt, cut short, or in a different format.'],
])('refuses %s read as %s', async (text, format, message) => {
  render(<Compression />);
  fireEvent.click(screen.getByRole('tab', { name: format }));
  paste(text);
  await waitFor(() => expect(screen.getByRole('alert').textContent).toBe(message));
  expect(status()).toBe('Invalid input');
});

it('compresses text and swaps the output back to decompress', async () => {
  render(<Compression />);
  fireEvent.click(screen.getByRole('tab', { name: 'Compress' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'Text' }), { target: { value: 'hello' } });
  await waitFor(() => expect(status()).toMatch(/^5 B original · \d+ B compressed · \d+% of original$/));
  const ratio = Number(/(\d+)% of original/.exec(status())?.[1]);
  expect(ratio).toBeGreaterThan(100);
  fireEvent.click(screen.getByRole('button', { name: 'Swap' }));
  await waitFor(() => expect(notice()).toBe('Detected GZIP from Base64 input.'));
  expect(screen.getByRole('textbox', { name: 'Text' })).toHaveProperty('value', 'hello');
});
