// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { ToolbarSelect } from './ToolbarSelect';

afterEach(cleanup);

it('is named by its label, shows the value and hands back the chosen value', () => {
  const onChange = vi.fn();
  const choices = [
    { value: 'two', label: '2 spaces' },
    { value: 'tab', label: 'Tab' },
  ] as const;
  render(<ToolbarSelect label="Indentation" value="two" choices={choices} onChange={onChange} />);
  const select = screen.getByRole('combobox', { name: 'Indentation' });
  expect(select).toHaveProperty('value', 'two');
  expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['2 spaces', 'Tab']);
  fireEvent.change(select, { target: { value: 'tab' } });
  expect(onChange).toHaveBeenCalledWith('tab');
});

it('hands back a number as the number it was, and shows a placeholder that cannot be chosen', () => {
  const onChange = vi.fn();
  const choices = [
    { value: 0, label: 'Choose…', disabled: true },
    { value: 72, label: '72 DPI' },
    { value: 150, label: '150 DPI' },
  ];
  render(<ToolbarSelect label="Resolution" value={0} choices={choices} onChange={onChange} />);
  const select = screen.getByRole('combobox', { name: 'Resolution' });
  expect(screen.getByRole('option', { name: 'Choose…' })).toHaveProperty('disabled', true);
  fireEvent.change(select, { target: { value: '150' } });
  expect(onChange).toHaveBeenCalledWith(150);
});
