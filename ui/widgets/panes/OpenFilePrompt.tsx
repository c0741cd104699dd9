import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import './emptyState.css';
import './openFilePrompt.css';

export interface OpenFilePromptProps {
  icon?: LucideIcon;
  title: ReactNode;
  hint?: ReactNode;
  /** Opens the tool's file chooser. */
  onClick: () => void;
}

/**
 * An empty state that is also the way in: a dashed box that opens the file chooser, lit on
 * hover and while a file is dragged over the workspace (see `ToolWorkspace`'s `onFileDrop`).
 */
export function OpenFilePrompt({ icon: Icon, title, hint, onClick }: OpenFilePromptProps) {
  return (
    <button type="button" className="empty-state open-file-prompt" onClick={onClick}>
      {Icon && <Icon className="empty-state-icon open-file-prompt-icon" size={28} strokeWidth={1.5} aria-hidden="true" />}
      <span className="empty-state-title">{title}</span>
      {hint && <span className="empty-state-hint">{hint}</span>}
    </button>
  );
}
