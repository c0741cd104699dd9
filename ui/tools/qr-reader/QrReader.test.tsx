// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import type { QrRead } from './useQrRead';

// What the reader hook holds after a file the engine could not decode.
vi.mock('./useQrRead', () => ({
  useQrRead: (): QrRead => ({
    image: { name: 'fake.png', size: 12, url: 'blob:fake' },
    result: null,
    busy: false,
    error: 'Could not read this image. Use a PNG, JPEG, GIF, WebP, or BMP file.',
    read: () => {},
    clear: () => {},
  }),
}));

const { QrReader } = await import('./QrReader');

afterEach(cleanup);

it('shows no broken preview for an image that cannot be read', () => {
  render(<QrReader />);
  expect(screen.getByRole('alert').textContent).toBe('Could not read this image. Use a PNG, JPEG, GIF, WebP, or BMP file.');
  fireEvent.error(screen.getByRole('img', { name: 'Preview of the selected image' }));
  expect(screen.queryByRole('img', { name: 'Preview of the selected image' })).toBeNull();
  expect(screen.getByText('fake.png')).toBeTruthy();
});
