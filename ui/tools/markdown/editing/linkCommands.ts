import { inlineLinks } from '../../../lib/markdown/inlineLinks';
import { enclosingSpan, unwrapSpan } from './inlineFormats';
import { replaceRange, type TextEdit } from './textEdit';

const URL_LIKE = /^(?:https?:\/\/|mailto:|\/|\.\/|\.\.\/)\S*$/;

/** The link (or image) whose text the selection lies in. */
export function enclosingLink(edit: TextEdit, image: boolean) {
  return enclosingSpan(edit, (line) => inlineLinks(line).filter((link) => link.image === image));
}

export function toggleLink(edit: TextEdit, image: boolean): TextEdit {
  const existing = enclosingLink(edit, image);
  if (existing) return unwrapSpan(edit, existing);

  const { text, start, end } = edit;
  const selected = text.slice(start, end);
  const bang = image ? '!' : '';
  const placeholder = image ? 'alt text' : 'link text';
  if (URL_LIKE.test(selected)) {
    const inserted = `${bang}[${placeholder}](${selected})`;
    const at = start + bang.length + 1;
    return { text: replaceRange(text, start, end, inserted), start: at, end: at + placeholder.length };
  }
  const label = selected || placeholder;
  const inserted = `${bang}[${label}](https://)`;
  const at = start + bang.length + label.length + 3;
  return { text: replaceRange(text, start, end, inserted), start: at, end: at + 'https://'.length };
}

const TABLE = ['| Column 1 | Column 2 |', '| -------- | -------- |', '| Cell     | Cell     |'].join('\n');

/** A two-column table set apart by blank lines, with its first heading selected. */
export function insertTable({ text, start, end }: TextEdit): TextEdit {
  const before = text.slice(0, start);
  const after = text.slice(end);
  const lead = before === '' || before.endsWith('\n\n') ? '' : before.endsWith('\n') ? '\n' : '\n\n';
  const tail = after === '' || after.startsWith('\n\n') ? '' : after.startsWith('\n') ? '\n' : '\n\n';
  const at = start + lead.length + 2;
  return { text: before + lead + TABLE + tail + after, start: at, end: at + 'Column 1'.length };
}
