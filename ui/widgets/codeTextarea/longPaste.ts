import { EDITABLE_LIMIT } from '../textPreview/editableLimit';

/**
 * The whole text after a paste that makes it too long to edit, or null for a paste the text
 * area may take itself. A tool shows such a text read-only; the engine needs seconds to put
 * megabytes into a text area and as long again to drop it, so the text never goes in.
 */
export function longPasteResult(current: string, selectionStart: number, selectionEnd: number, pasted: string): string | null {
  if (current.length - (selectionEnd - selectionStart) + pasted.length <= EDITABLE_LIMIT) return null;
  // A text area's value holds line feeds only; the text handed on is the same as if it had gone in.
  const text = pasted.replace(/\r\n?/g, '\n');
  const result = current.slice(0, selectionStart) + text + current.slice(selectionEnd);
  return result.length > EDITABLE_LIMIT ? result : null;
}
