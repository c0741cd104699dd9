// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

const { SvgToCss } = await import('./SvgToCss');

afterEach(cleanup);

it('converts what is typed into every output, labelled by whether it was optimised', async () => {
  // jsdom has no workers, so the optimiser cannot load here: the view says so and goes on.
  vi.spyOn(console, 'error').mockImplementation(() => {});
  render(<SvgToCss />);
  expect(screen.getByText('Data URIs and CSS appear here')).toBeTruthy();
  fireEvent.change(screen.getByRole('textbox', { name: 'SVG' }), { target: { value: '<svg viewBox="0 0 24 24"><script/><path d="M0 0"/></svg>' } });
  await waitFor(() => expect(screen.getByRole('textbox', { name: 'Cleaned SVG' })).toBeTruthy());
  expect(screen.getByText(/^The SVG contained 1 script\. The outputs do not include them\. Added the SVG namespace\..* SVGO could not load\./)).toBeTruthy();
  expect((screen.getByRole('textbox', { name: 'HTML img tag' }) as HTMLTextAreaElement).value).toMatch(/ width="24" height="24">$/);
  expect(screen.getByText('24 × 24')).toBeTruthy();
  expect(screen.getByRole('button', { name: 'Copy CSS mask (tintable icon)' })).toBeTruthy();

  fireEvent.change(screen.getByRole('textbox', { name: 'SVG' }), { target: { value: '<svg><g></svg>' } });
  await waitFor(() => expect(screen.getByText('Invalid SVG')).toBeTruthy());
  expect(screen.getByText('Fix the SVG to see the outputs')).toBeTruthy();
});
