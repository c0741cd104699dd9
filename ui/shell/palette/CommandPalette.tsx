// The command palette: a modal search over the catalog. The shell renders it only while it is
// open, so mounting is opening and unmounting is closing.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { Search } from 'lucide-react';
import { catalog, type Tool } from '../catalog/catalog';
import { useFocusReturn } from '../overlays/useFocusReturn';
import { paletteResults } from './search';
import '../overlays/overlay.css';
import './commandPalette.css';

export interface CommandPaletteProps {
  /** Text the search field starts with (from a search link); usually empty. */
  initialQuery: string;
  favorites: readonly Tool[];
  recents: readonly Tool[];
  onOpenTool: (tool: Tool) => void;
  onClose: () => void;
}

const LIST_ID = 'palette-results';
const rowId = (index: number) => `palette-result-${index}`;

const idsOf = (tools: readonly Tool[]) => tools.map((tool) => tool.id);

export function CommandPalette({ initialQuery, favorites, recents, onOpenTool, onClose }: CommandPaletteProps) {
  const [query, setQuery] = useState(initialQuery);
  const [selected, setSelected] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const listRef = useRef<HTMLDivElement>(null);

  const results = useMemo(
    () => paletteResults(catalog, query, idsOf(favorites), idsOf(recents)),
    [query, favorites, recents],
  );
  const trimmedQuery = query.trim();

  // Focus the field on the next frame and select its text, so typing replaces a linked query.
  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      inputRef.current?.focus();
      inputRef.current?.select();
    });
    return () => cancelAnimationFrame(frame);
  }, []);

  // Closing is unmounting, so focus goes back as the palette leaves the page.
  const returnFocus = useFocusReturn();
  useLayoutEffect(() => returnFocus, [returnFocus]);

  useEffect(() => {
    const row = listRef.current?.querySelector<HTMLElement>(`#${rowId(selected)}`);
    row?.scrollIntoView?.({ block: 'nearest' });
  }, [selected, results]);

  const changeQuery = (text: string) => {
    setQuery(text);
    setSelected(0);
  };

  const rows = () => Array.from(listRef.current?.querySelectorAll<HTMLElement>('[role="option"]') ?? []);

  const onBoxKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      onClose();
      return;
    }
    if (event.key !== 'Tab') return;
    // Tab cycles through the field and the rows only.
    const stops = [inputRef.current, ...rows()].filter((el): el is HTMLElement => el !== null);
    const at = stops.indexOf(document.activeElement as HTMLElement);
    const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : at < 0 || at === stops.length - 1 ? 0 : at + 1;
    event.preventDefault();
    stops[next]?.focus();
  };

  const onFieldKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (results.length === 0) return;
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      setSelected((index) => (index + 1 >= results.length ? 0 : index + 1));
    } else if (event.key === 'ArrowUp') {
      event.preventDefault();
      setSelected((index) => (index <= 0 || index >= results.length ? results.length - 1 : index - 1));
    } else if (event.key === 'Enter') {
      event.preventDefault();
      onOpenTool(results[selected] ?? results[0]);
    }
  };

  const activeRow = results.length > 0 ? rowId(Math.min(selected, results.length - 1)) : undefined;

  return createPortal(
    <div className="palette-layer">
      <button
        type="button"
        className="palette-backdrop"
        aria-label="Close command palette"
        tabIndex={-1}
        onClick={onClose}
      />
      <div className="overlay-box palette-box" role="dialog" aria-modal="true" aria-label="Command Palette" onKeyDown={onBoxKeyDown}>
        <div className="palette-search">
          <Search size={16} aria-hidden="true" className="palette-search-icon" />
          <input
            ref={inputRef}
            className="palette-input"
            type="text"
            role="combobox"
            aria-label="Search tools"
            aria-expanded={results.length > 0}
            aria-controls={LIST_ID}
            aria-autocomplete="list"
            aria-activedescendant={activeRow}
            placeholder="Search tools..."
            autoComplete="off"
            spellCheck={false}
            value={query}
            onChange={(event) => changeQuery(event.target.value)}
            onKeyDown={onFieldKeyDown}
          />
        </div>
        <div ref={listRef} id={LIST_ID} className="palette-list" role="listbox" aria-label="Tools">
          {results.map((tool, index) => {
            const Icon = tool.icon;
            const isSelected = index === selected;
            return (
              <div
                key={tool.id}
                id={rowId(index)}
                role="option"
                aria-selected={isSelected}
                tabIndex={-1}
                className={isSelected ? 'palette-row palette-row-selected' : 'palette-row'}
                onMouseMove={() => {
                  if (!isSelected) setSelected(index);
                }}
                onFocus={() => setSelected(index)}
                onClick={() => onOpenTool(tool)}
                onKeyDown={(event) => {
                  if (event.key === 'Enter' || event.key === ' ') {
                    event.preventDefault();
                    onOpenTool(tool);
                  }
                }}
              >
                <Icon size={16} aria-hidden="true" className="palette-row-icon" />
                <span className="palette-row-name">{tool.name}</span>
                <span className="palette-row-category">{tool.category}</span>
              </div>
            );
          })}
        </div>
        {results.length === 0 && <p className="palette-empty">{`No tools matched “${trimmedQuery}”.`}</p>}
        <div className="palette-footer">
          <span>Use arrows to navigate</span>
          <span>Enter to open • Esc to close</span>
        </div>
      </div>
    </div>,
    document.body,
  );
}
