// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';

const { CodePlayground } = await import('./CodePlayground');

afterEach(cleanup);

it('offers Run for JavaScript only and puts each language sample in the code field', () => {
  render(<CodePlayground />);
  const code = screen.getByRole('textbox', { name: 'Code' }) as HTMLTextAreaElement;
  const run = screen.getByRole('button', { name: 'Run' }) as HTMLButtonElement;
  expect(code.value).toContain("console.log('Doubled:'");
  expect(run.disabled).toBe(false);
  fireEvent.change(screen.getByRole('combobox', { name: 'Language' }), { target: { value: 'html' } });
  expect(code.value).toContain('<title>My Page</title>');
  expect(run.disabled).toBe(true);
  fireEvent.change(screen.getByRole('combobox', { name: 'Language' }), { target: { value: 'css' } });
  expect(code.value).toContain('.button:hover');
  expect(screen.getByText('Output will appear here...')).toBeTruthy();
});
