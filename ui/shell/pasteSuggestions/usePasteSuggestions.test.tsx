// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalog } from '../catalog/catalog';
import type { CoreChecks, PasteSuggestion } from './detectPasteSuggestions';
import { PasteBanner } from './PasteBanner';
import { paste } from './pasteTestEvents';
import { BANNER_LIFETIME_MS, usePasteSuggestions } from './usePasteSuggestions';

// The core is not loaded under jsdom: each test answers its load by hand.
const coreLoads: ((checks: CoreChecks) => void)[] = [];
vi.mock('./coreChecks', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./coreChecks')>()),
  loadCoreChecks: () => new Promise<CoreChecks>((resolve) => coreLoads.push(resolve)),
}));

const ALL_IDS = new Set(catalog.map((tool) => tool.id));
const JSON_TEXT = '  {"a": 1}\n';
const LITERAL = "{'a': True}";

function Harness({ active = true, onOpen }: { active?: boolean; onOpen: (suggestion: PasteSuggestion, text: string) => void }) {
  const suggestions = usePasteSuggestions(active, ALL_IDS, onOpen);
  return (
    <div>
      <input aria-label="Filter" />
      <input type="checkbox" aria-label="Check" />
      <textarea aria-label="Notes" />
      <select aria-label="Choice">
        <option>one</option>
      </select>
      <div contentEditable suppressContentEditableWarning data-testid="editable">
        <span>text</span>
      </div>
      <div role="dialog" aria-label="Dialog">
        <p>inside</p>
      </div>
      <button type="button">Elsewhere</button>
      {suggestions.banner && <PasteBanner banner={suggestions.banner} onOpen={suggestions.open} onDismiss={suggestions.dismiss} />}
    </div>
  );
}

function start(active = true) {
  const onOpen = vi.fn();
  const view = render(<Harness active={active} onOpen={onOpen} />);
  return { ...view, onOpen };
}

const banner = () => screen.queryByRole('status');

beforeEach(() => {
  coreLoads.length = 0;
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the paste listener', () => {
  it('proposes on a paste outside any field, preventing the paste only when it proposes', () => {
    start();
    let event!: Event;
    act(() => void (event = paste(document.body, JSON_TEXT)));
    expect(event.defaultPrevented).toBe(true);
    expect(banner()?.textContent).toContain('Looks like JSON.');
    expect(screen.getByRole('button', { name: 'Open JSON Viewer' }).textContent).toContain('↵');
    expect(screen.getByRole('button', { name: 'JSON to Code' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Dismiss suggestion' })).toBeTruthy();

    // Nothing to propose: the banner that is shown stays, and the paste goes on as usual.
    act(() => void (event = paste(document.body, 'plain words')));
    expect(event.defaultPrevented).toBe(false);
    expect(banner()?.textContent).toContain('Looks like JSON.');
  });

  it('leaves pastes into fields, lists, editable content and dialogs alone', () => {
    start();
    const targets = [
      screen.getByRole('textbox', { name: 'Filter' }),
      screen.getByRole('checkbox', { name: 'Check' }),
      screen.getByRole('textbox', { name: 'Notes' }),
      screen.getByRole('combobox', { name: 'Choice' }),
      screen.getByTestId('editable').querySelector('span')!,
      screen.getByText('inside'),
    ];
    for (const target of targets) {
      let event!: Event;
      act(() => void (event = paste(target, JSON_TEXT)));
      expect(event.defaultPrevented).toBe(false);
    }
    expect(banner()).toBeNull();
  });

  it('does not listen while inactive (preference off or an overlay open)', () => {
    const view = start(false);
    act(() => void paste(document.body, JSON_TEXT));
    expect(banner()).toBeNull();
    view.rerender(<Harness active onOpen={view.onOpen} />);
    act(() => void paste(document.body, JSON_TEXT));
    expect(banner()).not.toBeNull();
  });

  it('waits for the core when a text needs it, and drops a reading overtaken by a newer paste', async () => {
    const reads: CoreChecks = { readsLenientJson: () => true, acceptsBlock: () => true };
    start();
    act(() => void paste(document.body, LITERAL));
    expect(banner()).toBeNull();
    await act(async () => coreLoads[0](reads));
    expect(banner()?.textContent).toContain('Looks like a data literal.');

    act(() => void paste(document.body, '10.0.0.0/8'));
    act(() => void paste(document.body, '1700000000'));
    expect(banner()?.textContent).toContain('Looks like a Unix timestamp.');
    await act(async () => coreLoads[1](reads));
    expect(banner()?.textContent).toContain('Looks like a Unix timestamp.');
  });
});

describe('the banner', () => {
  it('opens the first suggestion on Enter while no control has the focus, or a further one by its button', () => {
    const { onOpen } = start();
    act(() => void paste(document.body, JSON_TEXT));

    // Enter in a field and on a focused button keeps its own meaning.
    const notes = screen.getByRole('textbox', { name: 'Notes' });
    notes.focus();
    fireEvent.keyDown(notes, { key: 'Enter' });
    const elsewhere = screen.getByRole('button', { name: 'Elsewhere' });
    elsewhere.focus();
    fireEvent.keyDown(elsewhere, { key: 'Enter' });
    expect(onOpen).not.toHaveBeenCalled();
    expect(banner()).not.toBeNull();

    elsewhere.blur();
    fireEvent.keyDown(document.body, { key: 'Enter' });
    expect(onOpen).toHaveBeenCalledWith(expect.objectContaining({ toolId: 'json-viewer' }), '{"a": 1}');
    expect(banner()).toBeNull();

    act(() => void paste(document.body, JSON_TEXT));
    fireEvent.click(screen.getByRole('button', { name: 'JSON to Code' }));
    expect(onOpen).toHaveBeenLastCalledWith(expect.objectContaining({ toolId: 'json-typescript' }), '{"a": 1}');
    expect(banner()).toBeNull();
  });

  it('dismisses on Escape outside text fields and with its close button', () => {
    const { onOpen } = start();
    act(() => void paste(document.body, JSON_TEXT));
    const filter = screen.getByRole('textbox', { name: 'Filter' });
    filter.focus();
    fireEvent.keyDown(filter, { key: 'Escape' });
    expect(banner()).not.toBeNull();
    filter.blur();
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(banner()).toBeNull();

    act(() => void paste(document.body, JSON_TEXT));
    fireEvent.click(screen.getByRole('button', { name: 'Dismiss suggestion' }));
    expect(banner()).toBeNull();
    expect(onOpen).not.toHaveBeenCalled();
  });

  it('closes itself 15 s after the latest paste, opening nothing', () => {
    vi.useFakeTimers();
    const { onOpen } = start();
    act(() => void paste(document.body, JSON_TEXT));
    act(() => void vi.advanceTimersByTime(10_000));
    act(() => void paste(document.body, '1700000000'));
    expect(banner()?.textContent).toContain('Looks like a Unix timestamp.');
    act(() => void vi.advanceTimersByTime(BANNER_LIFETIME_MS - 1));
    expect(banner()).not.toBeNull();
    act(() => void vi.advanceTimersByTime(1));
    expect(banner()).toBeNull();
    expect(onOpen).not.toHaveBeenCalled();
  });
});
