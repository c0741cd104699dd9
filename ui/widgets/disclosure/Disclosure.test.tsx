// @vitest-environment jsdom
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ToolFaq } from '../toolFaq/ToolFaq';
import { Disclosure } from './Disclosure';

describe('Disclosure', () => {
  afterEach(cleanup);

  it('renders its body only while open and says so on its button', () => {
    const changed = vi.fn();
    const { container } = render(
      <Disclosure title="Help & reference" onOpenChange={changed}>
        <p>Answer</p>
      </Disclosure>,
    );
    const button = screen.getByRole('button', { name: 'Help & reference' });
    expect(button.getAttribute('aria-expanded')).toBe('false');
    expect(screen.queryByText('Answer')).toBeNull();
    fireEvent.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(document.getElementById(button.getAttribute('aria-controls')!)?.textContent).toBe('Answer');
    fireEvent.click(button);
    expect(screen.queryByText('Answer')).toBeNull();
    expect(changed.mock.calls).toEqual([[true], [false]]);
    expect(container.querySelector('details')).toBeNull();
  });

  it('opens the help block and then each question in turn', () => {
    render(<ToolFaq items={[{ q: 'Is my file uploaded?', a: 'No, it stays on the device.' }]} />);
    expect(screen.queryByRole('button', { name: 'Is my file uploaded?' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Help & reference' }));
    fireEvent.click(screen.getByRole('button', { name: 'Is my file uploaded?' }));
    expect(screen.getByText('No, it stays on the device.')).toBeTruthy();
  });
});

// A closed <details> anywhere in the page makes select-all and typing in a long text
// area slow down with the text's length (seconds at a few thousand lines), so the
// interface's own markup opens and closes blocks with Disclosure instead.
describe('the interface markup', () => {
  it('holds no <details> element', () => {
    const ui = join(import.meta.dirname, '..', '..');
    const sources = (folder: string): string[] =>
      readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory()
          ? sources(join(folder, entry.name))
          : entry.name.endsWith('.tsx') && !entry.name.includes('.test.')
            ? [join(folder, entry.name)]
            : [],
      );
    const offenders = sources(ui).filter((file) => /<details[\s>]/.test(readFileSync(file, 'utf8')));
    expect(offenders.map((file) => relative(ui, file))).toEqual([]);
  });
});
