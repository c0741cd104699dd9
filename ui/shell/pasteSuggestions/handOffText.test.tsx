// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CodeTextarea } from '../../widgets/codeTextarea/CodeTextarea';
import { HANDOFF_LIMIT_MS, handOffText } from './handOffText';

function Panel({ children }: { children?: React.ReactNode }) {
  return <section id="panel-test">{children}</section>;
}

function Editor() {
  const [text, setText] = useState('old text');
  return (
    <>
      <CodeTextarea aria-label="Input" value={text} onChange={setText} />
      <output>{text}</output>
    </>
  );
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('handOffText', () => {
  it('fills the first editable text field on the next turn, as typing does, and focuses it', () => {
    render(
      <Panel>
        <textarea aria-label="Read-only" readOnly />
        <input type="checkbox" aria-label="Check" />
        <input type="number" aria-label="Count" />
        <Editor />
        <input aria-label="Second" />
      </Panel>,
    );
    handOffText('panel-test', 'new text');
    const input = screen.getByRole('textbox', { name: 'Input' });
    expect(input).toHaveProperty('value', 'old text');
    act(() => void vi.advanceTimersByTime(0));
    expect(input).toHaveProperty('value', 'new text');
    // The view's own state followed the input event.
    expect(screen.getByRole('status').textContent).toBe('new text');
    expect(document.activeElement).toBe(input);
    expect(screen.getByRole('textbox', { name: 'Second' })).toHaveProperty('value', '');

    // The replaced text is one Undo away.
    fireEvent.keyDown(input, { key: 'z', ctrlKey: true });
    expect(input).toHaveProperty('value', 'old text');
    expect(screen.getByRole('status').textContent).toBe('old text');
  });

  it('waits for a view that is still loading, retrying until 3 s have passed, then gives up', () => {
    const view = render(<Panel />);
    handOffText('panel-test', 'late');
    act(() => void vi.advanceTimersByTime(1000));
    view.rerender(
      <Panel>
        <input aria-label="Field" />
      </Panel>,
    );
    act(() => void vi.advanceTimersByTime(50));
    expect(screen.getByRole('textbox', { name: 'Field' })).toHaveProperty('value', 'late');

    view.rerender(<Panel />);
    handOffText('panel-test', 'too late');
    act(() => void vi.advanceTimersByTime(HANDOFF_LIMIT_MS + 50));
    expect(vi.getTimerCount()).toBe(0);
    view.rerender(
      <Panel>
        <input aria-label="Field" />
      </Panel>,
    );
    act(() => void vi.advanceTimersByTime(1000));
    expect(screen.getByRole('textbox', { name: 'Field' })).toHaveProperty('value', '');
  });
});
