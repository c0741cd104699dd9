// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { Asn1Inspector } = await import('./Asn1Inspector');

afterEach(cleanup);

it('decodes the example and opens an entry to show its details and children', async () => {
  render(<Asn1Inspector />);
  fireEvent.click(screen.getByRole('button', { name: 'Example' }));
  expect((screen.getByRole('combobox', { name: 'ASN.1 input format' }) as HTMLSelectElement).value).toBe('hex');
  const top = await screen.findByText('SEQUENCE @0 · 8 bytes');
  expect(screen.queryByText('INTEGER @2 · 1 bytes · 42')).toBeNull();
  fireEvent.click(top);
  const tree = screen.getByRole('list', { name: 'ASN.1 structure' });
  expect(await within(tree).findByText('Universal · tag 16 · constructed · header 2 bytes')).toBeTruthy();
  expect(within(tree).getByText('INTEGER @2 · 1 bytes · 42')).toBeTruthy();
  expect(within(tree).getByText('UTF8String @5 · 3 bytes · Hey')).toBeTruthy();
});

it('shows the decoding message as an error and refuses a file above 1 MB', async () => {
  render(<Asn1Inspector />);
  fireEvent.change(screen.getByRole('combobox', { name: 'ASN.1 input format' }), { target: { value: 'hex' } });
  fireEvent.change(screen.getByRole('textbox', { name: 'ASN.1 data' }), { target: { value: '30 05 02 01' } });
  expect((await screen.findByRole('alert')).textContent).toBe('Value at byte 0 extends beyond its container.');

  const big = new File([new Uint8Array(1_000_001)], 'big.der');
  const chooser = document.querySelector('input[type="file"]') as HTMLInputElement;
  fireEvent.change(chooser, { target: { files: [big] } });
  expect((await screen.findByRole('alert')).textContent).toBe('Files are limited to 1 MB.');
});

it('decodes an opened binary file in place of the text, until it is cleared', async () => {
  render(<Asn1Inspector />);
  const bytes = new Uint8Array([0x30, 0x03, 0x02, 0x01, 0x07]);
  const der = new File([bytes], 'small.der');
  // jsdom's files cannot be read as array buffers; the slice stands in for the bytes.
  der.slice = () => ({ arrayBuffer: async () => bytes.buffer }) as Blob;
  const chooser = document.querySelector('input[type="file"]') as HTMLInputElement;
  fireEvent.change(chooser, { target: { files: [der] } });
  expect(await screen.findByText('small.der · 5 bytes')).toBeTruthy();
  expect(await screen.findByText('SEQUENCE @0 · 3 bytes')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Clear file' }));
  expect(await screen.findByText('Inspect ASN.1 structure')).toBeTruthy();
});
