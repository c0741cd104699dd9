// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { CoreArgument, CoreResult, HeldBytes } from '../../lib/core/coreModule';
import type { Core } from '../../lib/core/loadCore';
import { indexedOutputBytes } from './testOutputs';

// A stand-in core that reads with JSON.parse (single quotes count as a repair) and keeps
// its documents and outputs in tables, so the test can see which ones are still held.
class FakeCore implements Core {
  documents = new Map<number, unknown>();
  outputs = new Set<Uint8Array>();
  reads: string[] = [];
  private next = 1;

  callText(name: string, ...args: CoreArgument[]): CoreResult<string> {
    if (name === 'jsonRead') {
      const text = (args[0] as { utf8: string }).utf8;
      this.reads.push(text);
      const at = text.indexOf('!');
      if (at >= 0) {
        const line = text.slice(0, at).split('\n').length;
        const column = at - text.lastIndexOf('\n', at - 1);
        return { ok: false, error: { message: 'Expected a value.', line, column, offset: at } };
      }
      const value = JSON.parse(text.replaceAll("'", '"'));
      const doc = this.next++;
      this.documents.set(doc, value);
      const summary = {
        doc,
        notice: text.includes("'") ? 'Repaired: converted 1 single-quoted string.' : null,
        largeNumbers: (text.match(/\d{16,}/g) ?? []).length,
        stats: { type: Array.isArray(value) ? 'array' : typeof value, keys: Object.keys(value).length, depth: 1 },
      };
      return { ok: true, value: JSON.stringify(summary) };
    }
    if (name === 'jsonErrorContext') {
      // The line as it comes; the window is the core's own business.
      const [line, offset] = args as [string, number];
      return { ok: true, value: JSON.stringify({ text: line, caret: offset }) };
    }
    if (name === 'jsonPaths') {
      const value = this.documents.get(args[0] as number) as object;
      return { ok: true, value: JSON.stringify(Object.keys(value).map((key) => `.${key}`)) };
    }
    throw new Error(name);
  }

  call(): CoreResult {
    throw new Error('not used');
  }

  callHeld(name: string, ...args: CoreArgument[]): CoreResult<HeldBytes> {
    const [doc, mode, indent, query] = args as [number, number, string, string];
    if (name !== 'jsonRender' || !this.documents.has(doc)) throw new Error('rendered a released document');
    const value = this.documents.get(doc) as Record<string, unknown>;
    let text: string;
    if (mode === 5) {
      if (query.trim() === '') return { ok: false, error: { message: 'Enter a query.' } };
      if (!(query.slice(1) in value)) return { ok: false, error: { message: 'No match for this query.' } };
      text = JSON.stringify(value[query.slice(1)]);
    } else {
      text = JSON.stringify(value, null, mode === 1 ? undefined : indent);
    }
    const bytes = indexedOutputBytes(text);
    const outputs = this.outputs;
    outputs.add(bytes);
    const held = {
      get bytes() {
        if (!outputs.has(bytes)) throw new Error('read a released output');
        return bytes;
      },
      release: () => outputs.delete(bytes),
    };
    return { ok: true, value: held };
  }

  callNumber(name: string, doc: CoreArgument): number {
    if (name === 'jsonRelease') this.documents.delete(doc as number);
    return 0;
  }
}

// jsdom lays nothing out; the resizable split only needs the observer to exist.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

let core: FakeCore;
vi.mock('../../lib/core/loadCore', () => ({ loadCore: () => Promise.resolve(core) }));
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
  core = new FakeCore();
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
    expect(outputText()).toBe('{\n  "a": 12345678901234567000\n}');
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
    expect(options.map((option) => option.getAttribute('value'))).toEqual(['.tools', '.name']);

    fireEvent.keyDown(field, { key: 'Enter' });
    expect(screen.getByRole('button', { name: 'Run query' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText('Enter a query.')).toBeTruthy();
    fireEvent.change(field, { target: { value: '.tools' } });
    expect(outputText()).toBe('[1,2]');
    fireEvent.change(field, { target: { value: '.missing' } });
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
