// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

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
