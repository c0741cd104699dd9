// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// jsdom decodes no images: every load fails, as a damaged file does in the browser.
vi.mock('../../lib/image', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/image')>()),
  loadImageFile: () => Promise.reject(new Error('decode failed')),
}));

const { ImageConverter } = await import('./ImageConverter');

afterEach(cleanup);

it('opens on the single image tab and keeps each tab\'s empty text and settings', () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  render(<ImageConverter />);
  expect(screen.getByText('Choose a JPG, PNG, or WebP image to compress locally.')).toBeTruthy();
  const single = screen.getByRole('region', { name: 'Compression Settings' });
  // Quality applies until PNG is chosen, which shows the lossless note instead.
  expect(within(single).getByRole('slider', { name: 'Quality' })).toBeTruthy();
  fireEvent.change(within(single).getByRole('combobox', { name: 'Output Format' }), { target: { value: 'png' } });
  expect(within(single).queryByRole('slider', { name: 'Quality' })).toBeNull();
  expect(within(single).getByText('PNG is lossless. OxiPNG finds the smallest PNG encoding for the same pixels.')).toBeTruthy();

  fireEvent.click(screen.getByRole('tab', { name: 'Bulk Compress' }));
  expect(screen.getByText('Batch compress JPG, PNG, and WebP images into one ZIP download.')).toBeTruthy();
  const bulk = screen.getByRole('region', { name: 'Compression Settings' });
  expect(within(bulk).getByRole('slider', { name: 'Quality: 82%' })).toBeTruthy();
  // The resize panel in the batch has no aspect choice (no source size to keep).
  fireEvent.click(within(bulk).getByRole('switch', { name: 'Resize' }));
  expect(within(bulk).getByRole('combobox', { name: 'Resize preset' })).toBeTruthy();
  expect(within(bulk).queryByRole('checkbox', { name: 'Maintain aspect ratio' })).toBeNull();
  expect(within(bulk).getByRole('checkbox', { name: 'Linear RGB' })).toBeTruthy();

  fireEvent.click(screen.getByRole('tab', { name: 'Edit Image' }));
  expect(screen.getByText(/Resize, crop, rotate and flip an image locally\./)).toBeTruthy();
});

it('clears the figures and the original preview when the image cannot be loaded', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  URL.createObjectURL = () => 'blob:fake';
  URL.revokeObjectURL = () => {};
  const { container } = render(<ImageConverter />);
  const input = container.querySelector<HTMLInputElement>('input[type="file"]')!;
  fireEvent.change(input, { target: { files: [new File(['not an image'], 'fake.png', { type: 'image/png' })] } });
  expect((await screen.findByRole('alert')).textContent).toBe("Couldn't load fake.png.");
  expect(screen.queryByText('Processing...')).toBeNull();
  expect(screen.queryByRole('img', { name: 'Original' })).toBeNull();
});
