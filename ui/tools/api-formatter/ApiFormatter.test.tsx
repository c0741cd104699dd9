// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { notifications } from '../../widgets';

const { ApiFormatter } = await import('./ApiFormatter');

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

it('converts on the button, and a failure keeps the previous output', () => {
  const toast = vi.spyOn(notifications, 'error').mockReturnValue(0);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  render(<ApiFormatter />);
  const input = screen.getByRole('textbox', { name: 'Input' });
  expect(input.getAttribute('placeholder')).toBe('{"name":"John","age":30,"city":"New York"}');
  fireEvent.click(screen.getByRole('button', { name: 'Format JSON' }));
  expect(toast).toHaveBeenLastCalledWith('Please enter JSON to format');
  expect(screen.queryByRole('textbox', { name: 'Output' })).toBeNull();

  fireEvent.change(input, { target: { value: '{"a":1}' } });
  expect(screen.queryByRole('textbox', { name: 'Output' })).toBeNull();
  fireEvent.click(screen.getByRole('button', { name: 'Format JSON' }));
  const output = () => (screen.getByRole('textbox', { name: 'Output' }) as HTMLTextAreaElement).value;
  expect(output()).toBe('{\n  "a": 1\n}');

  fireEvent.change(input, { target: { value: '{a:1}' } });
  fireEvent.click(screen.getByRole('button', { name: 'Format JSON' }));
  expect(toast).toHaveBeenLastCalledWith('Invalid JSON');
  expect(output()).toBe('{\n  "a": 1\n}');

  fireEvent.click(screen.getByRole('tab', { name: 'Query String' }));
  expect(input.getAttribute('placeholder')).toBe('?name=John&age=30&city=New+York');
  fireEvent.change(input, { target: { value: '?x=%E2%9C%93' } });
  fireEvent.click(screen.getByRole('button', { name: 'Parse Query String' }));
  expect(output()).toBe('{\n  "x": "✓"\n}');

  fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  expect((input as HTMLTextAreaElement).value).toBe('');
  expect(screen.queryByRole('textbox', { name: 'Output' })).toBeNull();
});
