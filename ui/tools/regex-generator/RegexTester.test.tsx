// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';

// Generous waits: the 150 ms pause and a busy machine.
const WAIT = { timeout: 5000 };

// jsdom has no workers: the runner matches in the page, as it would where workers cannot be made.
const { RegexTester } = await import('./RegexTester');

afterEach(cleanup);

const type = (name: string, value: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value } });

it('lists matches with positions and groups, and counts them', async () => {
  render(<RegexTester />);
  type('Pattern', '(a)|(b)');
  type('Test text', 'b');
  const list = await screen.findByRole('list', { name: 'Matches' }, WAIT);
  expect(list.textContent).toContain('Match 1');
  expect(list.textContent).toContain('0–1');
  expect(within(list).getByText('not matched')).toBeTruthy();
  expect(screen.getByText('Matches (1)')).toBeTruthy();
  expect(screen.getByText('1 match · 2 groups')).toBeTruthy();
});

it('shows an invalid pattern as an alert and asks to fix it', async () => {
  render(<RegexTester />);
  type('Pattern', '(');
  expect((await screen.findByRole('alert', undefined, WAIT)).textContent).toMatch(/^Invalid pattern: /);
  expect(screen.getByText('Fix the pattern to see matches')).toBeTruthy();
  expect(screen.getByRole('textbox', { name: 'Pattern' }).getAttribute('aria-invalid')).toBe('true');
});

it('replaces in replace mode', async () => {
  render(<RegexTester />);
  fireEvent.click(screen.getByRole('tab', { name: 'Replace' }));
  type('Pattern', '(\\w+) (\\w+)');
  type('Replace with', '$2 $1');
  type('Test text', 'hello world');
  await waitFor(
    () => expect((screen.getByRole('textbox', { name: 'Replaced text' }) as HTMLTextAreaElement).value).toBe('world hello'),
    WAIT,
  );
});

it('takes a pasted literal into an empty field and a preset into an empty text only', async () => {
  render(<RegexTester />);
  const pattern = screen.getByRole('textbox', { name: 'Pattern' }) as HTMLInputElement;
  fireEvent.paste(pattern, { clipboardData: { getData: () => '/\\d+/gi' } });
  expect(pattern.value).toBe('\\d+');
  expect(screen.getByRole('button', { name: 'Ignore case' }).getAttribute('aria-pressed')).toBe('true');

  type('Test text', 'mine');
  fireEvent.change(screen.getByRole('combobox', { name: 'Preset' }), { target: { value: 'Hex color' } });
  expect(pattern.value).toBe('^#?([a-fA-F0-9]{6}|[a-fA-F0-9]{3})$');
  expect((screen.getByRole('textbox', { name: 'Test text' }) as HTMLTextAreaElement).value).toBe('mine');
  expect(screen.getByRole('button', { name: 'Multiline: ^ and $ match at each line' }).getAttribute('aria-pressed')).toBe('true');
  expect(screen.getByRole('button', { name: 'Ignore case' }).getAttribute('aria-pressed')).toBe('false');
});

it('copies an empty pattern as the literal /(?:)/ with its flags', async () => {
  const writeText = vi.fn(() => Promise.resolve());
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
  render(<RegexTester />);
  const copy = screen.getByRole('button', { name: 'Copy pattern as a regex literal' }) as HTMLButtonElement;
  expect(copy.disabled).toBe(false);
  fireEvent.click(copy);
  await waitFor(() => expect(writeText).toHaveBeenCalledWith('/(?:)/g'), WAIT);
});
