// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';
import { HashGenerator } from './HashGenerator';

afterEach(cleanup);

const row = (label: string) => screen.getByRole('textbox', { name: label }) as HTMLTextAreaElement;
const status = () => screen.getByRole('status').textContent ?? '';
const type = (text: string) => fireEvent.change(screen.getByRole('textbox', { name: 'Input' }), { target: { value: text } });
const tab = (name: string) => fireEvent.click(within(screen.getByRole('tablist', { name: 'Input source' })).getByRole('tab', { name }));
const chooseFile = (file: File) => {
  const input = document.querySelector('input[type="file"]') as HTMLInputElement;
  fireEvent.change(input, { target: { files: [file] } });
};

describe('HashGenerator', () => {
  it('starts Ready with empty rows and their placeholders', () => {
    render(<HashGenerator />);
    expect(status()).toContain('Ready');
    expect(row('MD5').value).toBe('');
    expect(row('MD5').placeholder).toBe('MD5 hash will appear here...');
    expect((screen.getByRole('button', { name: 'Copy SHA-256' }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryByRole('textbox', { name: 'HMAC-SHA256' })).toBeNull();
  });

  it('hashes text as its UTF-8 bytes: "é" is 2 B', async () => {
    render(<HashGenerator />);
    type('é');
    await waitFor(() => expect(row('MD5').value).toBe('66ddcd97cfdeabb2f6fb8a999b4bc76f'));
    expect(row('SHA-256').value).toBe('4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c');
    expect(status()).toContain('2 B hashed');
    expect((screen.getByRole('button', { name: 'Copy SHA-256' }) as HTMLButtonElement).disabled).toBe(false);

    fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
    await waitFor(() => expect(status()).toContain('Ready'));
    expect(row('MD5').value).toBe('');
  });

  it('fills the HMAC rows with an empty key, and keeps the key while HMAC is off', async () => {
    render(<HashGenerator />);
    type('abc');
    fireEvent.click(screen.getByRole('switch', { name: 'HMAC' }));
    const key = screen.getByLabelText('Secret key') as HTMLInputElement;
    expect(key.placeholder).toBe('Enter secret key...');
    expect(row('HMAC-SHA384').placeholder).toBe('HMAC-SHA384 will appear here...');
    await waitFor(() =>
      expect(row('HMAC-SHA256').value).toBe('fd7adb152c05ef80dccf50a1fa4c05d5a3ec6da95575fc312ae7c5d091836351'),
    );
    expect(row('HMAC-SHA512').value).toBe(
      '29689f6b79a8dd686068c2eeae97fd8769ad3ba65cb5381f838358a8045a358ee3ba1739c689c7805e31734fb6072f87261d1256995370d55725cba00d10bdd0',
    );
    expect(row('HMAC-SHA384').value).toHaveLength(96);

    fireEvent.change(key, { target: { value: 'secret' } });
    await waitFor(() => expect(row('HMAC-SHA256').value).not.toBe('fd7adb152c05ef80dccf50a1fa4c05d5a3ec6da95575fc312ae7c5d091836351'));
    fireEvent.click(screen.getByRole('switch', { name: 'HMAC' }));
    expect(screen.queryByLabelText('Secret key')).toBeNull();
    expect(screen.queryByRole('textbox', { name: 'HMAC-SHA256' })).toBeNull();
    fireEvent.click(screen.getByRole('switch', { name: 'HMAC' }));
    expect((screen.getByLabelText('Secret key') as HTMLInputElement).value).toBe('secret');
  });

  it('keeps text and file apart: File with no file is Ready, and the text comes back', async () => {
    render(<HashGenerator />);
    type('hello');
    await waitFor(() => expect(row('SHA-256').value).toBe('2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824'));
    tab('File');
    expect(screen.getByText('The file is read on this device. It is not uploaded.')).toBeTruthy();
    await waitFor(() => expect(status()).toContain('Ready'));
    expect(row('SHA-256').value).toBe('');

    chooseFile(new File(['abc'], 'notes.txt'));
    expect(screen.getByText('notes.txt')).toBeTruthy();
    await waitFor(() => expect(row('SHA-256').value).toBe('ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad'));
    expect(status()).toContain('3 B hashed');

    tab('Text');
    await waitFor(() => expect(row('SHA-256').value).toBe('2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824'));
    expect((screen.getByRole('textbox', { name: 'Input' }) as HTMLTextAreaElement).value).toBe('hello');
  });

  it('removes a file that cannot be read and says so', async () => {
    const toast = vi.spyOn(notifications, 'error').mockImplementation(() => 0);
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<HashGenerator />);
    tab('File');
    const broken = new File(['data'], 'gone.bin');
    broken.slice = () => ({ arrayBuffer: () => Promise.reject(new DOMException('gone', 'NotReadableError')) }) as Blob;
    chooseFile(broken);
    await waitFor(() => expect(toast).toHaveBeenCalledWith('Could not read the file. Choose it again.'));
    expect(screen.queryByText('gone.bin')).toBeNull();
    expect(status()).toContain('Ready');
    expect(log).toHaveBeenCalledWith('Error generating hashes:', expect.anything());
    toast.mockRestore();
    log.mockRestore();
  });
});
