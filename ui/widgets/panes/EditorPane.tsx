import { useId, type ReactNode } from 'react';
import './editorPane.css';

export interface EditorPaneProps {
  title: ReactNode;
  /** Id of the field the title labels; without it the title is plain text. */
  labelFor?: string;
  titleId?: string;
  actions?: ReactNode;
  /** The body scrolls unless this is false (for bodies that scroll themselves). */
  scroll?: boolean;
  className?: string;
  children?: ReactNode;
}

/** A titled pane: a 38 px header with the title and actions, the body below. */
export function EditorPane({ title, labelFor, titleId, actions, scroll = true, className, children }: EditorPaneProps) {
  // The pane is a region named by its title, so every pane gets a title id.
  const ownTitleId = useId();
  const headingId = titleId ?? ownTitleId;
  return (
    <section className={className ? `editor-pane ${className}` : 'editor-pane'} aria-labelledby={headingId}>
      <header className="editor-pane-header">
        {labelFor ? (
          <label className="editor-pane-title" htmlFor={labelFor} id={headingId}>
            {title}
          </label>
        ) : (
          <span className="editor-pane-title" id={headingId}>
            {title}
          </span>
        )}
        {actions && <div className="editor-pane-actions">{actions}</div>}
      </header>
      <div className="editor-pane-body" data-scroll={scroll ? 'yes' : 'no'}>
        {children}
      </div>
    </section>
  );
}
