import type { ReactNode } from 'react';
import { CodeTextarea } from '../codeTextarea/CodeTextarea';
import './textPreview.css';

export interface TextPreviewProps {
  text: string;
  /** How many characters of `text` the text area holds. */
  shown: number;
  /** Above the text: what is shown and why; none when all of it is. */
  note?: ReactNode;
  label?: string;
  id?: string;
  className?: string;
  wrap?: 'off' | 'soft';
}

/**
 * The start of a text too long for a text area, read-only, under a note. A text area
 * costs the page's thread a quarter of a second per megabyte in Chromium and several
 * times that in the desktop window's engine, all of it while the page stands still.
 */
export function TextPreview({ text, shown, note, label, id, className, wrap }: TextPreviewProps) {
  return (
    <div className="text-preview">
      {note && <p className="text-preview-note">{note}</p>}
      <CodeTextarea
        id={id}
        readOnly
        wrap={wrap}
        className={className ? `text-preview-area ${className}` : 'text-preview-area'}
        aria-label={label}
        value={text.length > shown ? text.slice(0, shown) : text}
      />
    </div>
  );
}
