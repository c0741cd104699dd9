import {
  Bold,
  Code,
  Heading,
  Image,
  Italic,
  Link,
  List,
  ListOrdered,
  ListTodo,
  Quote,
  Redo2,
  Strikethrough,
  Table,
  Undo2,
  type LucideIcon,
} from 'lucide-react';
import { Fragment } from 'react';
import type { FormatCommand } from './editing/commands';
import { tooltip, type ShortcutCommand } from './shortcuts';

interface ButtonSpec {
  command: ShortcutCommand;
  label: string;
  icon: LucideIcon;
}

const GROUPS: readonly (readonly ButtonSpec[])[] = [
  [
    { command: 'undo', label: 'Undo', icon: Undo2 },
    { command: 'redo', label: 'Redo', icon: Redo2 },
  ],
  [
    { command: 'bold', label: 'Bold', icon: Bold },
    { command: 'italic', label: 'Italic', icon: Italic },
    { command: 'heading', label: 'Heading', icon: Heading },
    { command: 'strikethrough', label: 'Strikethrough', icon: Strikethrough },
  ],
  [
    { command: 'bulleted', label: 'Bulleted list', icon: List },
    { command: 'numbered', label: 'Numbered list', icon: ListOrdered },
    { command: 'task', label: 'Task list', icon: ListTodo },
  ],
  [
    { command: 'quote', label: 'Quote', icon: Quote },
    { command: 'code', label: 'Code', icon: Code },
    { command: 'table', label: 'Table', icon: Table },
    { command: 'link', label: 'Link', icon: Link },
    { command: 'image', label: 'Image', icon: Image },
  ],
];

const UNPRESSABLE = new Set<ShortcutCommand>(['undo', 'redo', 'table']);

export interface FormatToolbarProps {
  editorId: string;
  mac: boolean;
  active: (command: FormatCommand) => boolean;
  canUndo: boolean;
  canRedo: boolean;
  onCommand: (command: ShortcutCommand) => void;
}

/** The formatting buttons; they never take the focus from the editor. */
export function FormatToolbar({ editorId, mac, active, canUndo, canRedo, onCommand }: FormatToolbarProps) {
  return (
    <div className="markdown-toolbar" role="toolbar" aria-label="Formatting" aria-controls={editorId}>
      {GROUPS.map((group, index) => (
        <Fragment key={group[0].command}>
          {index > 0 && <span className="markdown-toolbar-divider" aria-hidden="true" />}
          {group.map(({ command, label, icon: Icon }) => {
            const title = tooltip(label, command, mac);
            const pressed = UNPRESSABLE.has(command) ? undefined : active(command as FormatCommand);
            const disabled = (command === 'undo' && !canUndo) || (command === 'redo' && !canRedo);
            return (
              <button
                key={command}
                type="button"
                className="markdown-toolbar-button"
                aria-label={label}
                title={title}
                aria-pressed={pressed}
                disabled={disabled}
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => onCommand(command)}
              >
                <Icon size={15} aria-hidden="true" />
              </button>
            );
          })}
        </Fragment>
      ))}
    </div>
  );
}
