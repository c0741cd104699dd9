import { expect, it } from 'vitest';
import { EDITABLE_LIMIT } from '../textPreview/editableLimit';
import { longPasteResult } from './longPaste';

it('takes over only a paste that makes the text too long to edit, replacing the selection', () => {
  const long = 'a'.repeat(EDITABLE_LIMIT);
  // Short enough after the paste: the text area takes it, even over a selection of a long text.
  expect(longPasteResult('head tail', 5, 5, 'x'.repeat(100))).toBeNull();
  expect(longPasteResult(long, 0, EDITABLE_LIMIT, 'b'.repeat(EDITABLE_LIMIT))).toBeNull();
  // Too long: the selection is replaced, as the text area would, and line breaks read as its value does.
  expect(longPasteResult('head [sel] tail', 5, 10, `${long}\r\n1\r2`)).toBe(`head ${long}\n1\n2 tail`);
  // Past the limit only before CRLF becomes LF: the text area can take it after all.
  expect(longPasteResult('', 0, 0, `${'c'.repeat(EDITABLE_LIMIT - 1)}\r\n`)).toBeNull();
});
