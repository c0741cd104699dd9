import type { KeyboardEvent } from 'react';

export type InputSource = 'text' | 'file';

const SOURCES: { source: InputSource; label: string }[] = [
  { source: 'text', label: 'Text' },
  { source: 'file', label: 'File' },
];

/** The "Input source" tabs; the arrow keys move between them. */
export function SourceTabs({ source, onChange }: { source: InputSource; onChange: (source: InputSource) => void }) {
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
    event.preventDefault();
    const next = source === 'text' ? 'file' : 'text';
    onChange(next);
    event.currentTarget.querySelector<HTMLButtonElement>(`[data-source="${next}"]`)?.focus();
  };
  return (
    <div className="segmented" role="tablist" aria-label="Input source" onKeyDown={onKeyDown}>
      {SOURCES.map(({ source: option, label }) => (
        <button
          key={option}
          type="button"
          role="tab"
          data-source={option}
          aria-selected={source === option}
          tabIndex={source === option ? 0 : -1}
          onClick={() => onChange(option)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
