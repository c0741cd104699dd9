// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { StringInspector } = await import('./StringInspector');

afterEach(cleanup);

const type = (text: string) =>
  fireEvent.change(screen.getByRole('textbox', { name: 'Text' }), { target: { value: text } });

it('shows counts, the flagged warning and rows for a text', async () => {
  render(<StringInspector />);
  expect(screen.getByText('Statistics appear here')).toBeTruthy();
  expect(screen.queryByRole('button', { name: 'Copy without flagged characters' })).toBeNull();
  type('ab\u200bc\ne\u0301 é');
  await waitFor(() => screen.getByText('1 hidden or control character found: ZWSP ×1'));
  expect(screen.getByText(/1 character written in more than one way: é \(U\+0065 U\+0301 or U\+00E9\)/)).toBeTruthy();
  const row = (term: string) => screen.getByText(term, { selector: 'dt' }).nextElementSibling!.textContent;
  expect(row('Characters')).toBe('8');
  expect(row('Longest line')).toBe('4 characters (line 1)');
  expect(row('Line endings')).toBe('LF (Unix)');
  expect(row('NFC')).toMatch(/^Differs from input · 8 code points, 8 UTF-16 units, 12 bytes$/);
  expect(screen.getByText('Characters (9 distinct)')).toBeTruthy();
  expect(screen.getByText(/· first at line 1, column 3/)).toBeTruthy();
  expect(screen.getByRole('button', { name: 'Copy without flagged characters' })).toBeTruthy();
  expect(screen.getByText('1 flagged')).toBeTruthy();
});

it('says so when nothing is hidden, and goes back to Ready when cleared', async () => {
  render(<StringInspector />);
  type('one two');
  await waitFor(() => screen.getByText('No hidden characters'));
  expect(screen.queryByRole('note')).toBeNull();
  fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  await waitFor(() => screen.getByText('Statistics appear here'));
  expect(screen.getByText('Ready')).toBeTruthy();
});
