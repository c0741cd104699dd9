// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const { Checksum } = await import('./Checksum');

afterEach(cleanup);


const input = () => screen.getByRole('textbox', { name: 'Input' });
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });
const result = () => screen.getByRole('region', { name: 'Result' }).textContent ?? '';
const choose = (name: string, value: string) => fireEvent.change(screen.getByRole('combobox', { name }), { target: { value } });
const status = () => document.querySelector('.workspace-status, [role="status"]')?.textContent ?? '';
const chooseFile = (file: File) => {
  const chooser = document.querySelector('input[type="file"]') as HTMLInputElement;
  fireEvent.change(chooser, { target: { files: [file] } });
};

// The first test also waits for the core to load, which takes a while on a busy machine.
describe('Checksum', { timeout: 20_000 }, () => {
  it('gives each preset its check value for 123456789, and names the preset in the status', async () => {
    render(<Checksum />);
    await waitFor(() => expect(screen.getAllByRole('option', { name: /^CRC-/ })).toHaveLength(6));
    type('123456789');
    await waitFor(() => expect(result()).toContain('CBF43926'));
    for (const [preset, check] of [
      ['CRC-8/SMBUS', 'F4'],
      ['CRC-16/MODBUS', '4B37'],
      ['CRC-32C', 'E3069283'],
    ]) {
      choose('CRC preset', preset);
      await waitFor(() => expect(result()).toContain(check));
    }
    expect(screen.getByText('CRC-32C · 32 bits')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'CRC parameters and limits' }));
    expect(screen.getByText(/^Polynomial 0x1edc6f41; initial value 0xffffffff; final XOR 0xffffffff; input\/output reflected: true\. Files: up to 8 MiB\./)).toBeTruthy();
  });

  it('reads hex pairs, says what is wrong with an odd digit, and encodes a lone surrogate as EF BF BD', async () => {
    render(<Checksum />);
    type('123');
    await waitFor(() => expect(result()).toContain('884863D2'));
    choose('Input format', 'hex');
    type('31 32 33');
    await waitFor(() => expect(result()).toContain('884863D2'));
    type('313');
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Enter complete hex byte pairs, separated by optional spaces.'));
    expect(result()).toContain('Check your input');
    type('ef bf bd');
    await waitFor(() => expect(result()).toContain('8B7233C9'));
    choose('Input format', 'text');
    type('\uD800');
    await waitFor(() => expect(result()).toContain('8B7233C9'));
  });

  it('validates and appends Luhn digits on the text as typed', async () => {
    render(<Checksum />);
    choose('Checksum operation', 'generate');
    expect((input() as HTMLTextAreaElement).placeholder).toBe('Enter digits, preserving leading zeroes');
    type('7992739871');
    await waitFor(() => expect(result()).toContain('79927398713'));
    expect(screen.getByText('Luhn checks structure, not whether an account exists')).toBeTruthy();
    choose('Checksum operation', 'validate');
    type('79927398713');
    await waitFor(() => expect(result()).toContain('Valid Luhn checksum'));
    type('79927398710');
    await waitFor(() => expect(result()).toContain('Invalid Luhn checksum'));
    type('79927398713 ');
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Enter at least two digits, including the check digit.'));
  });

  it('checksums an opened file instead of the text until "Clear file", and refuses files over 8 MiB', async () => {
    render(<Checksum />);
    type('123456789');
    await waitFor(() => expect(result()).toContain('CBF43926'));
    const digits = new File(['123'], 'digits.txt');
    // jsdom's files cannot be read as array buffers; the slice stands in for the bytes.
    digits.slice = () => ({ arrayBuffer: async () => new TextEncoder().encode('123').buffer }) as Blob;
    chooseFile(digits);
    await waitFor(() => expect(screen.getByText('digits.txt · 3 bytes')).toBeTruthy());
    await waitFor(() => expect(result()).toContain('884863D2'));

    choose('Checksum operation', 'validate');
    expect((input() as HTMLTextAreaElement).value).toBe('123456789');
    choose('Checksum operation', 'crc');
    expect(screen.getByText('digits.txt · 3 bytes')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Clear file' }));
    await waitFor(() => expect(result()).toContain('CBF43926'));

    chooseFile(new File([new Uint8Array(8 * 1024 * 1024 + 1)], 'big.bin'));
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Files are limited to 8 MiB.'));
    expect(within(screen.getByRole('region', { name: 'Result' })).getByText('Check your input')).toBeTruthy();
    expect(status()).not.toBe(null);
  });

  it('refuses text over a million characters', async () => {
    render(<Checksum />);
    type('a'.repeat(1_000_001));
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Text input is limited to 1 million characters.'));
  });
});
