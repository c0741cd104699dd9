// Word and character differences inside a changed line: tokens (or code points)
// are interned to ids, the core finds the edit operations, and the items are
// built here from the tokens themselves.
import { Interner, type CompareOptions } from './comparison';
import type { TextCompareCore } from './textCompareCore';

export type ItemType = 'unchanged' | 'added' | 'removed';

export interface InlineItem {
  type: ItemType;
  value: string;
}

const TOKEN = /[\p{L}\p{N}_]+|\s+|[^\p{L}\p{N}_\s]/gu;
const WHITESPACE = /^\s+$/;

export const tokens = (line: string): string[] => line.match(TOKEN) ?? [];

/** Joins neighbouring items of the same type. */
export function mergeItems(items: readonly InlineItem[]): InlineItem[] {
  const out: InlineItem[] = [];
  for (const item of items) {
    const last = out[out.length - 1];
    if (last && last.type === item.type) last.value += item.value;
    else out.push({ ...item });
  }
  return out;
}

function itemsOf(ops: Uint8Array, a: readonly string[], b: readonly string[]): InlineItem[] {
  const items: InlineItem[] = [];
  let i = 0;
  let j = 0;
  for (const op of ops) {
    if (op === 0) {
      items.push({ type: 'unchanged', value: b[j++] });
      i++;
    } else if (op === 1) items.push({ type: 'removed', value: a[i++] });
    else items.push({ type: 'added', value: b[j++] });
  }
  return items;
}

export function wordDiff(core: TextCompareCore, oldLine: string, newLine: string, options: CompareOptions): InlineItem[] {
  const a = tokens(oldLine);
  const b = tokens(newLine);
  const key = (token: string) =>
    WHITESPACE.test(token) ? (options.ignoreWhitespace ? ' ' : token) : options.ignoreCase ? token.toLowerCase() : token;
  const interner = new Interner<string>();
  let items = itemsOf(core.ops(interner.intern(a, key), interner.intern(b, key)), a, b);
  if (options.ignoreWhitespace) {
    items = items
      .filter((item) => !(item.type === 'removed' && WHITESPACE.test(item.value)))
      .map((item) => (item.type === 'added' && WHITESPACE.test(item.value) ? { ...item, type: 'unchanged' as const } : item));
  }
  return mergeItems(items);
}

export function charDiff(core: TextCompareCore, oldLine: string, newLine: string): InlineItem[] {
  const a = Array.from(oldLine);
  const b = Array.from(newLine);
  const ids = (points: string[]) => Int32Array.from(points, (point) => point.codePointAt(0) ?? 0);
  return mergeItems(itemsOf(core.ops(ids(a), ids(b)), a, b));
}
