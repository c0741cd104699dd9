import { Search } from 'lucide-react';
import { useId } from 'react';

export interface QueryBarProps {
  query: string;
  onQueryChange: (query: string) => void;
  active: boolean;
  onRun: () => void;
  completions: readonly string[];
}

/** The path query field with its completions; Enter or the button shows the query's result. */
export function QueryBar({ query, onQueryChange, active, onRun, completions }: QueryBarProps) {
  const fieldId = useId();
  const listId = useId();
  return (
    <div className="json-query options-strip">
      <label className="json-query-label" htmlFor={fieldId}>
        Query
      </label>
      <input
        id={fieldId}
        className="toolbar-field json-query-field"
        type="text"
        value={query}
        placeholder="$.tools[0]"
        list={completions.length > 0 ? listId : undefined}
        spellCheck={false}
        autoCapitalize="off"
        autoCorrect="off"
        autoComplete="off"
        onChange={(event) => onQueryChange(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter' && !event.nativeEvent.isComposing) {
            event.preventDefault();
            onRun();
          }
        }}
      />
      {completions.length > 0 && (
        <datalist id={listId}>
          {completions.map((path, index) => (
            <option key={index} value={path} />
          ))}
        </datalist>
      )}
      <button type="button" className="json-query-run" aria-pressed={active} onClick={onRun}>
        <Search size={13} aria-hidden="true" />
        Run query
      </button>
      <span className="json-query-hint">Examples: $.tools[0], users[*].name, $['my key']</span>
    </div>
  );
}
