// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { Markdown } = await import('./Markdown');

afterEach(cleanup);

const editor = () => screen.getByRole('textbox', { name: 'Markdown' }) as HTMLTextAreaElement;
const frame = () => screen.getByTitle('Markdown preview') as HTMLIFrameElement;

function type(text: string, start = text.length, end = start) {
  fireEvent.change(editor(), { target: { value: text } });
  editor().setSelectionRange(start, end);
  fireEvent.select(editor());
}

it('shows the sample sanitised in a script-free frame and counts words and lines', async () => {
  render(<Markdown />);
  await waitFor(() => expect(frame().getAttribute('srcdoc')).toContain('<h1>Markdown Preview</h1>'));
  expect(frame().getAttribute('sandbox')).not.toContain('allow-scripts');
  expect(frame().getAttribute('sandbox')).toContain('allow-same-origin');
  expect(screen.getByRole('status', { name: '' }).textContent).toMatch(/\d+ words · \d+ lines/);

  type('<script>x()</script><form><input type="text"></form>\n\n- [x] done <img src="https://a/x.png">');
  await waitFor(() => expect(frame().getAttribute('srcdoc')).toContain('done'));
  const srcdoc = frame().getAttribute('srcdoc') ?? '';
  expect(srcdoc).not.toMatch(/<script>|<form|type="text"/);
  expect(srcdoc).toMatch(/<input[^>]*disabled/);
  expect(screen.getByText('1 remote image is blocked.')).toBeTruthy();
  expect(srcdoc).toContain('img-src data: blob:;');

  fireEvent.click(screen.getByRole('button', { name: 'Load images' }));
  await waitFor(() => expect(frame().getAttribute('srcdoc')).toContain('img-src data: blob: https: http:'));
  expect(screen.getByText('Remote images are loaded.')).toBeTruthy();
}, 20_000);

it('formats from the keyboard and the toolbar, and undoes a Clear', async () => {
  render(<Markdown />);
  type('a word', 2, 6);
  fireEvent.keyDown(editor(), { key: 'b', ctrlKey: true });
  await waitFor(() => expect(editor().value).toBe('a **word**'));
  expect([editor().selectionStart, editor().selectionEnd]).toEqual([4, 8]);
  await waitFor(() => expect(screen.getByRole('button', { name: 'Bold' }).getAttribute('aria-pressed')).toBe('true'));
  expect(screen.getByRole('button', { name: 'Bold' }).getAttribute('title')).toBe('Bold (Ctrl+B)');

  fireEvent.click(screen.getByRole('button', { name: 'Numbered list' }));
  await waitFor(() => expect(editor().value).toBe('1. a **word**'));

  expect([editor().selectionStart, editor().selectionEnd]).toEqual([0, 13]);
  editor().setSelectionRange(13, 13);
  fireEvent.keyDown(editor(), { key: 'Enter' });
  await waitFor(() => expect(editor().value).toBe('1. a **word**\n2. '));

  fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  await waitFor(() => expect(editor().value).toBe(''));
  expect(await screen.findByText('The preview appears here')).toBeTruthy();
  fireEvent.click(screen.getByRole('button', { name: 'Undo' }));
  await waitFor(() => expect(editor().value).toBe('1. a **word**\n2. '));
}, 20_000);
