// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { CurlToCode } = await import('./CurlToCode');

afterEach(cleanup);

function paste(text: string) {
  fireEvent.change(screen.getByRole('textbox', { name: 'cURL command' }), { target: { value: text } });
}

it('writes the command in the chosen language with its status and notices', async () => {
  render(<CurlToCode />);
  paste("curl -u alice -sS 'https://api.example.com/v1/items?page=2' --json '{\"a\":1}'");
  expect(await screen.findByText('POST api.example.com/v1/items · 3 headers · JSON body')).toBeTruthy();
  expect(screen.getByText('Ignored flags: -s, -S')).toBeTruthy();
  expect(screen.getByText('-u has no password. curl would ask for one. The code uses an empty password.')).toBeTruthy();
  expect(screen.getByText(/The code keeps tokens and passwords as written/)).toBeTruthy();
  expect(((await screen.findByRole('textbox', { name: 'JavaScript' })) as HTMLTextAreaElement).value).toContain('const response = await fetch(');

  fireEvent.click(screen.getByRole('tab', { name: 'Rust' }));
  fireEvent.click(await screen.findByRole('switch', { name: 'Async (Tokio)' }));
  await vi.waitFor(() =>
    expect((screen.getByRole('textbox', { name: 'Rust' }) as HTMLTextAreaElement).value).toContain('#[tokio::main]'),
  );
}, 20_000);

it('shows a read error with its position', async () => {
  render(<CurlToCode />);
  paste("curl 'unterminated");
  expect((await screen.findByRole('alert')).textContent).toBe('Unterminated single quote (line 1, column 6)');
  expect(screen.getByText('Invalid command')).toBeTruthy();
  expect(screen.getByText('JavaScript code appears here')).toBeTruthy();
});

it('groups the digits of the header and field counts', async () => {
  const { requestSummary } = await import('./requestSummary');
  const request = {
    method: 'POST',
    url: 'https://api.example.com/',
    headers: Array.from({ length: 3000 }, (_, at) => ({ name: `X-${at}`, value: 'v' })),
    body: { kind: 'multipart' as const, fields: Array.from({ length: 1500 }, (_, at) => ({ name: `f${at}` })) },
    auth: { user: 'alice', password: '' },
    notes: [],
    ignoredFlags: [],
    unknownFlags: [],
    credentials: true,
  };
  expect(requestSummary(request)).toBe('POST api.example.com · 3,001 headers · Multipart form (1,500 fields)');
  expect(requestSummary({ ...request, headers: [], auth: null, body: { kind: 'multipart', fields: [{ name: 'a' }] } })).toBe(
    'POST api.example.com · 0 headers · Multipart form (1 field)',
  );
});
