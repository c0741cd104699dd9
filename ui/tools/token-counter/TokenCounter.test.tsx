// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { PRICE_TABLE_KEY } from '../../lib/tokens';
import { contextLine } from './texts';

const { TokenCounter } = await import('./TokenCounter');

afterEach(() => {
  cleanup();
  localStorage.clear();
});

function status(): string {
  return screen.getAllByRole('status').find((node) => node.classList.contains('workspace-status'))?.textContent ?? '';
}

function type(text: string) {
  fireEvent.change(screen.getByRole('textbox', { name: 'Text' }), { target: { value: text } });
}

function valueOf(list: string, label: string): string {
  const dl = screen.getAllByLabelText(list).find((node) => node.tagName === 'DL') as HTMLElement;
  const term = within(dl).getByText(label, { selector: 'dt' });
  return term.nextElementSibling?.textContent ?? '';
}

describe('TokenCounter', () => {
  it('counts a text, estimates the other models and shows its tokens', { timeout: 20000 }, async () => {
    render(<TokenCounter />);
    expect(status()).toContain('Ready');
    type('Hello world 🫠');
    await waitFor(() => expect(status()).toContain('5 tokens (o200k) · 13 characters'), { timeout: 10000 });
    expect(valueOf('Counts', 'OpenAI tokens')).toBe('5');
    expect(valueOf('Counts', 'Words')).toBe('3');
    expect(valueOf('Other models', 'Claude')).toBe('≈ 6 (5 to 7)');
    expect(valueOf('Other models', 'Rule of thumb')).toBe('≈ 4 (3 to 6)');

    fireEvent.click(screen.getByRole('switch', { name: 'Show tokens' }));
    const tokens = await screen.findByRole('region', { name: 'Tokens (o200k_base)' });
    await waitFor(() => expect(tokens.querySelectorAll('.token-piece').length).toBeGreaterThan(0));
    const pieces = [...tokens.querySelectorAll('.token-piece')];
    expect(pieces.map((piece) => piece.textContent).join('')).toBe('Hello·world·🫠');
    expect(pieces.find((piece) => piece.textContent?.includes('🫠'))?.getAttribute('title')).toBe('3 tokens for one character');
  });

  it('adds a model, prices the text and keeps the table', async () => {
    render(<TokenCounter />);
    type('x'.repeat(10));
    await waitFor(() => expect(status()).toMatch(/tokens? \(o200k\)/));
    const form = screen.getByRole('form', { name: 'Add a model price' });
    const add = within(form).getByRole('button', { name: 'Add model' });
    fireEvent.click(add);
    expect(within(form).getByRole('alert').textContent).toBe('Enter a model name.');
    fireEvent.change(within(form).getByLabelText('Model name'), { target: { value: ' fast ' } });
    fireEvent.change(within(form).getByLabelText('Input $ / 1M'), { target: { value: '-1' } });
    fireEvent.click(add);
    expect(within(form).getByRole('alert').textContent).toBe('Enter an input price of 0 or more.');
    fireEvent.change(within(form).getByLabelText('Input $ / 1M'), { target: { value: '2.5' } });
    fireEvent.change(within(form).getByLabelText('Output $ / 1M'), { target: { value: '' } });
    fireEvent.click(add);
    expect(within(form).getByRole('alert').textContent).toBe('Enter an output price of 0 or more.');
    fireEvent.change(within(form).getByLabelText('Output $ / 1M'), { target: { value: '10' } });
    fireEvent.change(within(form).getByLabelText('Token count to use'), { target: { value: 'claude' } });
    fireEvent.click(add);

    const table = screen.getByRole('table');
    expect(within(table).getByText('fast')).toBeTruthy();
    expect(within(table).getByText('Claude (estimate)')).toBeTruthy();
    expect(within(form).getByLabelText<HTMLInputElement>('Model name').value).toBe('');
    expect(within(form).getByLabelText<HTMLSelectElement>('Token count to use').value).toBe('claude');
    expect(JSON.parse(localStorage.getItem(PRICE_TABLE_KEY) ?? '{}').models).toEqual([
      { name: 'fast', input: 2.5, output: 10, basis: 'claude' },
    ]);
    fireEvent.click(screen.getByRole('button', { name: 'Remove fast' }));
    expect(screen.queryByRole('table')).toBeNull();
  });

  it('imports a price table and refuses a bad one', () => {
    render(<TokenCounter />);
    expect(screen.getByRole('button', { name: 'Export JSON' }).hasAttribute('disabled')).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Import JSON' }));
    const area = screen.getByRole('textbox', { name: 'Price table JSON' });
    fireEvent.change(area, { target: { value: '[{"name": "a", "input": 1, "output": 2, "basis": "gpt"}]' } });
    fireEvent.click(screen.getByRole('button', { name: 'Replace table' }));
    expect(screen.getByRole('alert').textContent).toBe(
      'Model 1 has an unknown basis. Use one of: openai, claude, gemini, llama, rule.',
    );
    fireEvent.change(area, { target: { value: '[{"name": "a", "input": 1, "output": 2}]' } });
    fireEvent.click(screen.getByRole('button', { name: 'Replace table' }));
    expect(screen.queryByRole('textbox', { name: 'Price table JSON' })).toBeNull();
    expect(within(screen.getByRole('table')).getByText('a')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Export JSON' }));
    expect(screen.getByRole<HTMLTextAreaElement>('textbox', { name: 'Price table JSON' }).value).toContain('"version": 1');
  });

  it('marks the chosen context preset and reads blank sizes as none', () => {
    render(<TokenCounter />);
    const preset = screen.getByRole('button', { name: '8K context, 8,192 tokens' });
    fireEvent.click(preset);
    expect(preset.getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByRole('button', { name: '128K context, 128,000 tokens' }).getAttribute('aria-pressed')).toBe('false');
    fireEvent.change(screen.getByLabelText('Context size'), { target: { value: '' } });
    expect(screen.getByText("Enter the model's context size in tokens.")).toBeTruthy();
  });
});

describe('contextLine', () => {
  it.each([
    [9000, 8192, '9,000 of 8,192 tokens (110%) · Over the limit by 808 tokens'],
    [8191, 8192, '8,191 of 8,192 tokens (100%) · 1 token left'],
    [100, 8192, '100 of 8,192 tokens (1.2%) · 8,092 tokens left'],
    [0, 128000, '0 of 128,000 tokens (0%) · 128,000 tokens left'],
    [8193, 8192, '8,193 of 8,192 tokens (100%) · Over the limit by 1 token'],
  ])('%d of %d', (used, size, line) => {
    expect(contextLine(used, size)).toBe(line);
  });
});
