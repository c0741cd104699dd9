// @vitest-environment jsdom
// The view over the real core module (loaded under Node), with saving and toasts watched.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';

vi.mock('../../lib/core/loadCore', (original) => import('../../lib/testing/realCore').then((m) => m.withRealCore(original)));
const saveBlob = vi.fn<(data: Blob, name: string) => Promise<boolean>>();
vi.mock('../../bridge/saveBlob', () => ({ saveBlob: (data: Blob, name: string) => saveBlob(data, name) }));
const { Base64Converter } = await import('./Base64Converter');


const PNG_START = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

const tab = (group: string, name: string) => within(screen.getByRole('tablist', { name: group })).getByRole('tab', { name });
const box = (name: string) => screen.getByRole('textbox', { name }) as HTMLTextAreaElement;
const type = (name: string, text: string) => fireEvent.change(box(name), { target: { value: text } });
const status = () => document.querySelector('.workspace-status-tool')?.textContent;
const button = (name: string) => screen.getByRole('button', { name }) as HTMLButtonElement;
const switchNamed = (name: string) => screen.queryByRole('switch', { name });

async function chooseFile(file: File) {
  const input = document.querySelector('input[type="file"]') as HTMLInputElement;
  await act(async () => {
    fireEvent.change(input, { target: { files: [file] } });
  });
}

beforeEach(() => {
  localStorage.clear();
  saveBlob.mockReset();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('Base64Converter', () => {
  it('encodes text as UTF-8 and shows the switches each encoding has', async () => {
    render(<Base64Converter />);
    expect(status()).toBe('Ready');
    expect(screen.getByText('Base64 appears here')).toBeTruthy();
    expect(button('Swap').disabled).toBe(true);

    type('Text', '??>é');
    await waitFor(() => expect(box('Base64 output').value).toBe('Pz8+w6k='));
    expect(status()).toBe('5 B in · 8 B out');
    fireEvent.click(switchNamed('URL-safe')!);
    await waitFor(() => expect(box('Base64 output').value).toBe('Pz8-w6k'));
    expect(switchNamed('Padding')).toBeNull();
    expect(switchNamed('Hex alphabet')).toBeNull();
    expect(switchNamed('Data URI')).toBeNull(); // only with a file

    fireEvent.click(tab('Encoding', 'Base32'));
    type('Text', 'f');
    await waitFor(() => expect(box('Base32 output').value).toBe('MY======'));
    expect(switchNamed('URL-safe')).toBeNull();
    fireEvent.click(switchNamed('Padding')!);
    await waitFor(() => expect(box('Base32 output').value).toBe('MY'));
    fireEvent.click(switchNamed('Hex alphabet')!);
    await waitFor(() => expect(box('Base32 output').value).toBe('CO'));
    expect(button('Copy Base32').disabled).toBe(false);
  });

  it('decodes to text or hex, reports errors, and swaps both ways', async () => {
    render(<Base64Converter />);
    fireEvent.click(tab('Direction', 'Decode'));
    expect(screen.getByText('Decoded text appears here')).toBeTruthy();
    expect(button('Save as file').disabled).toBe(true);

    type('Base64', 'QUJDR');
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Invalid Base64 format'));
    expect(status()).toBe('Invalid input');

    type('Base64', ' iVBORw0KGgo= ');
    await waitFor(() => expect(box('Decoded hex').value).toBe('89504e470d0a1a0a'));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(status()).toBe('12 B in · 8 B out (binary)');
    expect(button('Copy hex')).toBeTruthy();
    expect(button('Swap').disabled).toBe(true); // no text to swap

    type('Base64', 'data:text/plain;charset=utf-8;base64,SGk=');
    await waitFor(() => expect(box('Decoded text').value).toBe('Hi'));
    fireEvent.click(button('Swap'));
    expect(tab('Direction', 'Encode').getAttribute('aria-selected')).toBe('true');
    expect(box('Text').value).toBe('Hi');
    await waitFor(() => expect(box('Base64 output').value).toBe('SGk='));

    // Base32 keeps its alphabet across the swap, so the text comes back.
    fireEvent.click(tab('Encoding', 'Base32'));
    fireEvent.click(switchNamed('Hex alphabet')!);
    await waitFor(() => expect(box('Base32 output').value).toBe('91KG===='));
    fireEvent.click(button('Swap'));
    expect(box('Base32').value).toBe('91KG====');
    await waitFor(() => expect(box('Decoded text').value).toBe('Hi'));
    type('Base32', 'CO1W');
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Invalid Base32 character "W" at position 4.'));
  });

  it('encodes a file, previews an image by its first bytes, and brings the text back on Clear', async () => {
    render(<Base64Converter />);
    type('Text', 'kept');
    await chooseFile(new File([new Uint8Array([...PNG_START, 1, 2])], 'picture', { type: '' }));
    await waitFor(() => expect(box('Base64 output').value).toBe('iVBORw0KGgoBAg=='));
    expect(screen.getByText('picture')).toBeTruthy();
    expect(screen.getByText('The file is read on this device. It is not uploaded.')).toBeTruthy();
    await waitFor(() =>
      expect(screen.getByRole('img', { name: 'Preview of the selected file' }).getAttribute('src')).toBe(
        'data:image/png;base64,iVBORw0KGgoBAg==',
      ),
    );
    expect(status()).toBe('10 B in · 16 B out');

    fireEvent.click(switchNamed('URL-safe')!);
    fireEvent.click(switchNamed('Data URI')!);
    await waitFor(() => expect(box('Base64 output').value).toBe('data:image/png;base64,iVBORw0KGgoBAg=='));
    expect((switchNamed('URL-safe') as HTMLButtonElement).disabled).toBe(true);

    fireEvent.click(button('Clear'));
    expect(box('Text').value).toBe('kept');
    expect(switchNamed('Data URI')).toBeNull();
  });

  it('keeps the previous state when a file cannot be read', async () => {
    const error = vi.spyOn(notifications, 'error').mockReturnValue(0);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<Base64Converter />);
    const unreadable = new File(['x'], 'gone.bin');
    unreadable.arrayBuffer = () => Promise.reject(new DOMException('The file was moved.', 'NotReadableError'));
    await chooseFile(unreadable);
    expect(error).toHaveBeenCalledWith('Could not read the file. Choose it again.');
    expect(box('Text')).toBeTruthy();
  });

  it('saves the decoded bytes under the typed or the derived name, and says how it went', async () => {
    const success = vi.spyOn(notifications, 'success').mockReturnValue(0);
    const error = vi.spyOn(notifications, 'error').mockReturnValue(0);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<Base64Converter />);
    fireEvent.click(tab('Direction', 'Decode'));
    saveBlob.mockResolvedValue(true);

    type('Base64', 'data:text/plain;charset=utf-8;base64,SGk=');
    fireEvent.click(button('Save as file')); // the current input, before the debounce has run
    await waitFor(() => expect(success).toHaveBeenCalledWith('Saved decoded.txt.'));
    const [blob, name] = saveBlob.mock.calls[0];
    expect(name).toBe('decoded.txt');
    expect(blob.type).toBe('text/plain');
    expect(Array.from(new Uint8Array(await blob.arrayBuffer()))).toEqual([0x48, 0x69]);

    type('Base64', 'iVBORw0KGgo=');
    fireEvent.change(screen.getByRole('textbox', { name: 'File name' }), { target: { value: '  logo.png ' } });
    fireEvent.click(button('Save as file'));
    await waitFor(() => expect(saveBlob).toHaveBeenCalledTimes(2));
    expect(saveBlob.mock.calls[1][1]).toBe('logo.png');
    expect(saveBlob.mock.calls[1][0].type).toBe('image/png');

    saveBlob.mockResolvedValueOnce(false); // cancelled: nothing to say
    fireEvent.click(button('Save as file'));
    saveBlob.mockRejectedValueOnce(new Error('Permission denied'));
    fireEvent.click(button('Save as file'));
    await waitFor(() => expect(error).toHaveBeenCalledWith('Permission denied'));
    saveBlob.mockRejectedValueOnce(new Error(''));
    fireEvent.click(button('Save as file'));
    await waitFor(() => expect(error).toHaveBeenCalledWith('Unable to save the file.'));
    expect(success).toHaveBeenCalledTimes(2);

    type('Base64', 'QUJDR');
    fireEvent.click(button('Save as file'));
    await waitFor(() => expect(error).toHaveBeenCalledWith('Invalid Base64 format'));
    expect(saveBlob).toHaveBeenCalledTimes(5);
  });
});
