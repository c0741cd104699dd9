// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { QrGenerator } = await import('./QrGenerator');

afterEach(cleanup);

it('encodes text at Auto and reports version, level and bytes', async () => {
  render(<QrGenerator />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Text or URL' }), { target: { value: 'HELLO' } });
  await waitFor(() => expect(screen.getByText('Version 1 · 21 × 21 modules · Level M · 5 bytes')).toBeTruthy());
  expect(screen.getByRole('option', { name: 'Auto (M)' })).toBeTruthy();
});

it('writes the Wi-Fi payload under the form and hides the password of an open network', async () => {
  render(<QrGenerator />);
  fireEvent.click(screen.getByRole('tab', { name: 'Wi-Fi' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'Network name (SSID)' }), { target: { value: 'Cafe;Bar' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'Password' }), { target: { value: 'a:b' } });
  await waitFor(() => expect((screen.getByRole('textbox', { name: 'Payload' }) as HTMLTextAreaElement).value).toBe('WIFI:T:WPA;S:Cafe\\;Bar;P:a\\:b;;'));
  fireEvent.change(screen.getByRole('combobox', { name: 'Security' }), { target: { value: 'nopass' } });
  expect(screen.queryByRole('textbox', { name: 'Password' })).toBeNull();
  await waitFor(() => expect((screen.getByRole('textbox', { name: 'Payload' }) as HTMLTextAreaElement).value).toBe('WIFI:T:nopass;S:Cafe\\;Bar;;'));
});

it('shows the form message and the too-long notice', async () => {
  render(<QrGenerator />);
  fireEvent.click(screen.getByRole('tab', { name: 'Location' }));
  fireEvent.change(screen.getByRole('textbox', { name: 'Latitude' }), { target: { value: '91' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'Longitude' }), { target: { value: '0' } });
  await waitFor(() => expect(screen.getByText('Enter a latitude from -90 to 90.')).toBeTruthy());
  fireEvent.click(screen.getByRole('tab', { name: 'Text' }));
  fireEvent.change(screen.getByRole('combobox', { name: 'Error correction' }), { target: { value: 'Q' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'Text or URL' }), { target: { value: 'é'.repeat(1000) } });
  await waitFor(() =>
    expect(screen.getByText('This content is too long for a QR code at level Q. Shorten it or choose a lower level.')).toBeTruthy(),
  );
  expect(screen.getByText('Too long · 2,000 bytes')).toBeTruthy();
});
