import { continueOnEnter, indentLines } from './enterAndTab';
import { enclosingSpan, INLINE_FORMATS, toggleInline, type InlineFormat } from './inlineFormats';
import { applyLineCommand, isLineCommandActive, type LineCommand } from './lineCommands';
import { enclosingLink, insertTable, toggleLink } from './linkCommands';
import type { TextEdit } from './textEdit';

export type { TextEdit } from './textEdit';
export { continueOnEnter, indentLines };

export type FormatCommand = InlineFormat | LineCommand | 'link' | 'image' | 'table';

const LINE_COMMANDS: readonly string[] = ['heading', 'quote', 'bulleted', 'numbered', 'task'];

export function runCommand(edit: TextEdit, command: FormatCommand): TextEdit {
  if (command === 'link' || command === 'image') return toggleLink(edit, command === 'image');
  if (command === 'table') return insertTable(edit);
  if (LINE_COMMANDS.includes(command)) return applyLineCommand(edit, command as LineCommand);
  return toggleInline(edit, command as InlineFormat);
}

/** Whether a command's button shows pressed for this selection. */
export function isActive(edit: TextEdit, command: FormatCommand): boolean {
  if (command === 'table') return false;
  if (command === 'link' || command === 'image') return enclosingLink(edit, command === 'image') !== null;
  if (LINE_COMMANDS.includes(command)) return isLineCommandActive(edit, command as LineCommand);
  return enclosingSpan(edit, INLINE_FORMATS[command as InlineFormat].spans) !== null;
}
