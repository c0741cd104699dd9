/**
 * Laying out a text area costs the page more than a second per megabyte of text, all of it
 * on the page's thread, so an input longer than this is not kept in one: its start is shown
 * read-only, and the tool works on the whole text.
 */
export const EDITABLE_LIMIT = 1_000_000;
