// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

// Generous waits: the 150 ms pause and a busy machine.
const WAIT = { timeout: 5000 };

// jsdom has no workers: jobs and patterns run in the page here.
const { LineTools } = await import('./LineTools');

afterEach(cleanup);

const type = (name: string, value: string) => fireEvent.change(screen.getByRole('textbox', { name }), { target: { value } });
const status = () => document.querySelector('.workspace-status-tool')?.textContent;

it('processes lines with the status the options call for', async () => {
  render(<LineTools />);
  expect(status()).toBe('Ready');
  type('Lines', 'A\na\nB');
  fireEvent.click(screen.getByRole('switch', { name: 'Remove duplicates' }));
  fireEvent.click(screen.getByRole('switch', { name: 'Ignore case' }));
  await waitFor(() => expect(status()).toBe('3 lines → 2 lines · 1 duplicate removed'), WAIT);
  expect((screen.getByRole('textbox', { name: 'Result' }) as HTMLTextAreaElement).value).toBe('A\nB');

  fireEvent.click(screen.getByRole('switch', { name: 'Regex' }));
  type('Filter lines', '(');
  expect((await screen.findByRole('alert', undefined, WAIT)).textContent).toMatch(/^Invalid pattern: /);
});

it('compares two lists and counts each result set', async () => {
  render(<LineTools />);
  fireEvent.click(screen.getByRole('tab', { name: 'Compare' }));
  type('List A', '1\n2\n2\n3');
  type('List B', '3\n4');
  await waitFor(() => expect(status()).toBe('A: 3 unique items · B: 2 unique items · 1 in both'), WAIT);
  fireEvent.click(screen.getByRole('tab', { name: 'Union (4)' }));
  expect((screen.getByRole('textbox', { name: 'Result' }) as HTMLTextAreaElement).value).toBe('1\n2\n3\n4');
  expect(screen.getByRole('button', { name: /Copy Union/ })).toBeTruthy();
});

it('transforms the shared input and shows a failure as a notice', async () => {
  render(<LineTools />);
  type('Lines', '0.1\n12px');
  fireEvent.click(screen.getByRole('tab', { name: 'Transform' }));
  fireEvent.change(screen.getByRole('combobox', { name: 'Transformation' }), { target: { value: 'sum' } });
  expect((await screen.findByRole('alert', undefined, WAIT)).textContent).toBe('Not a number: 12px');
  expect(screen.getByText('Check your input')).toBeTruthy();
  type('Input', '0.1\n0.2');
  await waitFor(
    () => expect((screen.getByRole('textbox', { name: 'Result' }) as HTMLTextAreaElement).value).toBe('0.30000000000000004'),
    WAIT,
  );
});
