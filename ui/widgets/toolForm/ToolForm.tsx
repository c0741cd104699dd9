import { ShieldCheck } from 'lucide-react';
import { useId, type ReactNode } from 'react';
import './toolForm.css';

export interface ToolFormProps {
  /** The tool's name, as the form's heading. */
  title: string;
  /** One line under the title saying what the tool does. */
  description?: ReactNode;
  /** The cards, normally `FormCard`s, top to bottom. */
  children: ReactNode;
  /** The tool's status line under the cards; announced politely when it changes. */
  status?: ReactNode;
  /** Under everything, normally a `ToolFaq`. */
  help?: ReactNode;
}

/**
 * The frame of a form-panel tool: a centred column with the tool's title and description,
 * its cards, a status line and help. Editor-panel tools use `ToolWorkspace` instead.
 */
export function ToolForm({ title, description, children, status, help }: ToolFormProps) {
  return (
    <div className="tool-form">
      {/* Plain blocks, not <header>: a header outside a section is a page banner, and there is one form per open tool. */}
      <div className="tool-form-header">
        <h2 className="tool-form-title">{title}</h2>
        {description && <p className="tool-form-description">{description}</p>}
      </div>
      {children}
      {status !== undefined && (
        <div className="tool-form-status" role="status" aria-live="polite">
          <span className="tool-form-status-tool">{status}</span>
          <span className="tool-form-status-local">
            <ShieldCheck size={12} aria-hidden="true" />
            Local processing
          </span>
        </div>
      )}
      {help && <div className="tool-form-help">{help}</div>}
    </div>
  );
}

export interface FormCardProps {
  /** Left out for a card under the form's own heading that would only repeat it; `label` then names it. */
  title?: string;
  label?: string;
  /** One line under the title. */
  description?: ReactNode;
  /** Controls at the right of the title, such as a copy button. */
  actions?: ReactNode;
  children?: ReactNode;
}

/** A titled card of a form-panel tool: title, a one-line description and its controls. */
export function FormCard({ title, label, description, actions, children }: FormCardProps) {
  const titleId = useId();
  const header = title !== undefined || description || actions;
  return (
    <section
      className="tool-form-card"
      aria-labelledby={title !== undefined ? titleId : undefined}
      aria-label={title === undefined ? label : undefined}
    >
      {header && (
        <div className="tool-form-card-header">
          <div className="tool-form-card-heading">
            {title !== undefined && (
              <h3 className="tool-form-card-title" id={titleId}>
                {title}
              </h3>
            )}
            {description && <p className="tool-form-card-description">{description}</p>}
          </div>
          {actions && <div className="tool-form-card-actions">{actions}</div>}
        </div>
      )}
      {children !== undefined && <div className="tool-form-card-body">{children}</div>}
    </section>
  );
}
