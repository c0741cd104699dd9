// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HeldBytes, Utf8Text } from '../../lib/core/coreModule';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';

// The real core, watched: which documents and outputs it still holds, and what it read.
function watched(core: Core) {
  const documents = new Set<number>();
  const outputs = new Set<HeldBytes>();
  const reads: string[] = [];
  const watcher: Core = {
    call: (name, ...args) => core.call(name, ...args),
    hasBinding: (name) => core.hasBinding(name),
    callText(name, ...args) {
      const result = core.callText(name, ...args);
      if (name === 'jsonRead') {
        reads.push((args[0] as Utf8Text).utf8);
        if (result.ok) documents.add((JSON.parse(result.value) as { doc: number }).doc);
      }
      return result;
    },
    callNumber(name, ...args) {
      if (name === 'jsonRelease') documents.delete(args[0] as number);
      return core.callNumber(name, ...args);
    },
    callHeld(name, ...args) {
      const result = core.callHeld(name, ...args);
      if (!result.ok) return result;
      const held = result.value;
      outputs.add(held);
      return {
        ok: true,
        value: {
          get bytes() {
            if (!outputs.has(held)) throw new Error('read a released output');
            return held.bytes;
          },
          release: () => {
            outputs.delete(held);
            held.release();
          },
        },
      };
    },
  };
  return { core: watcher, documents, outputs, reads };
}

const realCore = await loadNodeCore();
let core: ReturnType<typeof watched>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => Promise.resolve(core.core),
}));
const { JsonViewer } = await import('./JsonViewer');

const input = () => screen.getByRole('textbox', { name: 'JSON Input' }) as HTMLTextAreaElement;
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });
const outputText = () =>
  Array.from(document.querySelectorAll('.json-output-code'))
    .map((line) => line.textContent)
    .join('\n');
const statusText = () => document.querySelector('.workspace-status-tool')?.textContent;

async function open() {
  const view = render(<JsonViewer />);
  await act(async () => {}); // the core arrives
  return view;
}

beforeEach(() => {
  core = watched(realCore);
  localStorage.clear();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('JsonViewer', () => {
  it('reads each change, shows notices and status, and holds only the document on screen', async () => {
    const view = await open();
    expect(statusText()).toBe('Ready');
    expect(screen.getByText('Results appear here.')).toBeTruthy();

    type("{'a': 12345678901234567890}");
    expect(screen.getByText('Repaired: converted 1 single-quoted string.')).toBeTruthy();
    expect(screen.getByText(/^1 number is larger than 2\^53\./)).toBeTruthy();
    expect(outputText()).toBe('{\n  "a": 12345678901234567890\n}'); // kept exact
    expect(statusText()).toBe('Converted to JSON' + 'object · 1 key · depth 1' + '3 lines · 31 bytes');

    type('{"a": [1], "b": 2}');
    expect(screen.queryByText(/^Repaired/)).toBeNull();
    expect(statusText()).toMatch(/^Valid JSON/);
    expect(core.documents.size).toBe(1);
    expect(core.outputs.size).toBe(1);

    fireEvent.click(screen.getByRole('button', { name: 'Minify' }));
    expect(screen.getByRole('button', { name: 'Minify' }).getAttribute('aria-pressed')).toBe('true');
    expect(outputText()).toBe('{"a":[1],"b":2}');
    fireEvent.click(screen.getByRole('button', { name: 'Format' }));
    fireEvent.change(screen.getByRole('combobox', { name: 'Indentation' }), { target: { value: 'tab' } });
    expect(outputText()).toBe('{\n\t"a": [\n\t\t1\n\t],\n\t"b": 2\n}');
    expect(core.reads).toHaveLength(2); // modes and indentation reuse the read document

    // Copy takes the whole output, decoded from its bytes on the click.
    const writeText = vi.fn(() => Promise.resolve());
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Copy' })));
    expect(writeText).toHaveBeenCalledWith('{\n\t"a": [\n\t\t1\n\t],\n\t"b": 2\n}');

    expect(core.outputs.size).toBe(1);

    view.unmount();
    expect(core.documents.size).toBe(0);
    expect(core.outputs.size).toBe(0);
  });

  it('runs a query on Enter, re-runs it on change, and shows its failures', async () => {
    await open();
    type('{"tools": [1, 2], "name": "x"}');
    const field = screen.getByRole('combobox', { name: 'Query' }) as HTMLInputElement;
    const options = Array.from(field.list!.querySelectorAll('option'));
    expect(options.map((option) => option.getAttribute('value'))).toEqual(['tools', 'tools[0]', 'tools[1]', 'name']);

    fireEvent.keyDown(field, { key: 'Enter' });
    expect(screen.getByRole('button', { name: 'Run query' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText('Enter a query.')).toBeTruthy();
    fireEvent.change(field, { target: { value: 'tools' } });
    expect(outputText()).toBe('[\n  1,\n  2\n]');
    fireEvent.change(field, { target: { value: '$.missing' } });
    expect(screen.getByText('No match for this query.')).toBeTruthy();
    expect(outputText()).toBe('');
  });

  it('shows a read failure with its position and context, and selects the character in the input', async () => {
    await open();
    type('{\n  "a": 1,\n  "b": !\n}');
    const alert = screen.getByRole('alert');
    expect(alert.textContent).toContain('Invalid JSON. Line 3, column 8: Expected a value. Show in input');
    expect(screen.getByLabelText('Error context').textContent).toBe('  "b": !\n       ^');
    expect(statusText()).toBe('Check input');

    fireEvent.click(screen.getByRole('button', { name: 'Show in input' }));
    expect(document.activeElement).toBe(input());
    expect([input().selectionStart, input().selectionEnd]).toEqual([19, 20]);
  });

  it('reads a long input only once typing has paused for 300 ms, and offers no completions for it', async () => {
    await open();
    vi.useFakeTimers();
    const long = `{"a": "${'x'.repeat(200_000)}"}`;
    type(long);
    expect(core.reads).toHaveLength(0);
    act(() => vi.advanceTimersByTime(250));
    type(long + ' ');
    act(() => vi.advanceTimersByTime(250));
    expect(core.reads).toHaveLength(0);
    act(() => vi.advanceTimersByTime(50));
    expect(core.reads).toEqual([long + ' ']);
    expect(statusText()).toMatch(/^Valid JSON/);
    expect((screen.getByLabelText('Query') as HTMLInputElement).list).toBeNull();
  });

  it('keeps the layout under its own storage key', async () => {
    await open();
    fireEvent.click(screen.getByRole('button', { name: 'Below' }));
    expect(localStorage.getItem('brambix-json-layout')).toBe('below');
    cleanup();
    await open();
    expect(screen.getByRole('button', { name: 'Below' }).getAttribute('aria-pressed')).toBe('true');
  });
});
