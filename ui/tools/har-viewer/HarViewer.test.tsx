// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeAll, expect, it, vi } from 'vitest';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { SAMPLE_HAR } from './harFixture';

// Base64 bodies decode through the real core module (bash scripts/build.sh wasm).
let coreReady: Promise<Core>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => coreReady,
}));

const saveBlob = vi.fn<(data: Blob, name: string) => Promise<boolean>>();
vi.mock('../../bridge/saveBlob', () => ({ saveBlob: (data: Blob, name: string) => saveBlob(data, name) }));

beforeAll(() => {
  coreReady = loadNodeCore();
  // jsdom has no layout: the table measures itself with a ResizeObserver.
  globalThis.ResizeObserver ??= class {
    observe() {}
    disconnect() {}
    unobserve() {}
  } as unknown as typeof ResizeObserver;
});

const { HarViewer } = await import('./HarViewer');

afterEach(cleanup);

function paste(text: string) {
  fireEvent.change(screen.getByRole('textbox', { name: 'HAR' }), { target: { value: text } });
}

it('reads pasted HAR, filters, selects and shows details, and saves a sanitized copy', async () => {
  render(<HarViewer />);
  paste(JSON.stringify(SAMPLE_HAR));
  expect(await screen.findByText(/^4 requests · 520 B transferred/)).toBeTruthy();
  expect(screen.getByText('Showing 4 of 4 requests')).toBeTruthy();

  fireEvent.change(screen.getByRole('combobox', { name: 'Status' }), { target: { value: 'failed' } });
  expect(await screen.findByText('Showing 1 of 4 requests')).toBeTruthy();
  fireEvent.click(screen.getByRole('cell', { name: 'Failed' }));
  expect(await screen.findByText('Failed: net::ERR_FAILED')).toBeTruthy();

  fireEvent.change(screen.getByRole('combobox', { name: 'Status' }), { target: { value: '' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'Filter requests' }), { target: { value: 'nothing-like-this' } });
  expect(await screen.findByText('No requests match')).toBeTruthy();
  fireEvent.change(screen.getByRole('textbox', { name: 'Filter requests' }), { target: { value: 'logo' } });
  fireEvent.click(await screen.findByText('/logo.png'));
  fireEvent.click(screen.getByRole('tab', { name: 'Timings' }));
  expect(within(screen.getByRole('table', { name: 'Timings' })).getAllByText('n/a').length).toBe(7);

  saveBlob.mockResolvedValue(true);
  fireEvent.click(screen.getByRole('switch', { name: 'Remove response bodies' }));
  fireEvent.click(screen.getByRole('button', { name: 'Save sanitized HAR' }));
  await vi.waitFor(() => expect(saveBlob).toHaveBeenCalled());
  const [blob, name] = saveBlob.mock.calls[0];
  expect(name).toBe('archive.sanitized.har');
  const saved = JSON.parse(
    await new Promise<string>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result as string);
      reader.readAsText(blob);
    }),
  );
  expect(saved.log.entries[0].request.headers[3].value).toBe('[REDACTED]');
  expect(saved.log.entries[0].response.content.text).toBeUndefined();
}, 30_000);

it('shows the parse error', async () => {
  render(<HarViewer />);
  paste('{"log": {}}');
  expect((await screen.findByRole('alert')).textContent).toBe('The JSON is not a HAR file. The log.entries array is missing.');
  expect(screen.getByText('Invalid input')).toBeTruthy();
});

it('opens a chosen file with a byte order mark and non-ASCII text, and names the save after it', async () => {
  render(<HarViewer />);
  const har = JSON.stringify({ log: { entries: [{ request: { method: 'GET', url: 'https://e.com/caf\u00e9' }, response: { status: 200 } }] } });
  const bytes = new Uint8Array([0xef, 0xbb, 0xbf, ...new TextEncoder().encode(har)]);
  const input = document.querySelector('input[type=file]') as HTMLInputElement;
  fireEvent.change(input, { target: { files: [new File([bytes], 'Trace.har')] } });
  expect(await screen.findByText('Showing 1 of 1 requests')).toBeTruthy();
  expect(screen.getByText(/^Trace\.har · /)).toBeTruthy();
  expect(screen.getByText('/caf%C3%A9')).toBeTruthy();
  saveBlob.mockClear();
  saveBlob.mockResolvedValue(true);
  fireEvent.click(screen.getByRole('button', { name: 'Save sanitized HAR' }));
  await vi.waitFor(() => expect(saveBlob).toHaveBeenCalled());
  expect(saveBlob.mock.calls[0][1]).toBe('Trace.sanitized.har');
});
