// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { AiTextCleaner } = await import('./AiTextCleaner');

afterEach(cleanup);

const type = (text: string) =>
  fireEvent.change(screen.getByRole('textbox', { name: 'Text' }), { target: { value: text } });
const output = () => (screen.getByRole('textbox', { name: 'Cleaned text' }) as HTMLTextAreaElement).value;
const status = () => screen.getByRole('status').textContent;

it('cleans as you type, lists the changes and counts lengths in UTF-16 units', async () => {
  render(<AiTextCleaner />);
  expect(screen.getByText('Cleaned text appears here')).toBeTruthy();
  expect(status()).toContain('Ready');
  type('\u201cHi\u201d\u200b 👍[1]');
  await waitFor(() => expect(output()).toBe('"Hi" 👍'));
  const row = (term: string) => screen.getByText(term, { selector: 'dt' }).nextElementSibling!.textContent;
  expect(row('Invisible')).toBe('1 invisible character removed');
  expect(row('Citations')).toBe('1 citation marker removed');
  expect(row('Quotes')).toBe('2 quotes straightened');
  expect(status()).toContain('11 → 7 characters · 4 changes');
});

it('follows the switches and disables the choices that depend on another', { timeout: 15_000 }, async () => {
  render(<AiTextCleaner />);
  const emDash = screen.getByRole('button', { name: 'Em dash as “--”' }) as HTMLButtonElement;
  const lists = screen.getByRole('switch', { name: 'Remove list markers' });
  expect(emDash.matches(':disabled')).toBe(true);
  expect(lists.hasAttribute('disabled')).toBe(true);

  type('- **a\u2014b**');
  await waitFor(() => expect(output()).toBe('- **a\u2014b**'));
  expect(screen.getByText('No changes needed with the current options.')).toBeTruthy();
  expect(status()).toContain('No changes');

  fireEvent.click(screen.getByRole('switch', { name: 'Replace dashes' }));
  expect(emDash.matches(':disabled')).toBe(false);
  fireEvent.click(emDash);
  fireEvent.click(screen.getByRole('switch', { name: 'Remove Markdown' }));
  fireEvent.click(screen.getByRole('switch', { name: 'Remove list markers' }));
  await waitFor(() => expect(output()).toBe('a--b'));

  fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  await waitFor(() => screen.getByText('Cleaned text appears here'));
});
