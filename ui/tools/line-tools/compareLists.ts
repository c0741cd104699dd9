// Compare mode: two lists as ordered sets, each item in its first spelling.
import { splitLines } from './lineModel';
import type { CompareOptions } from './options';

export interface CompareResult {
  onlyA: string[];
  onlyB: string[];
  both: string[];
  union: string[];
  uniqueA: number;
  uniqueB: number;
  eol: string;
}

// Key to first spelling, in the order of first appearance.
function itemsOf(text: string, options: CompareOptions): Map<string, string> {
  const items = new Map<string, string>();
  for (const raw of splitLines(text).lines) {
    const line = options.trim ? raw.trim() : raw;
    if (options.ignoreBlank && line.trim() === '') continue;
    const key = options.ignoreCase ? line.toLowerCase() : line;
    if (!items.has(key)) items.set(key, line);
  }
  return items;
}

export function compareLists(a: string, b: string, options: CompareOptions): CompareResult {
  const itemsA = itemsOf(a, options);
  const itemsB = itemsOf(b, options);
  const onlyA: string[] = [];
  const both: string[] = [];
  for (const [key, line] of itemsA) (itemsB.has(key) ? both : onlyA).push(line);
  const onlyB = [...itemsB].filter(([key]) => !itemsA.has(key)).map(([, line]) => line);
  return {
    onlyA,
    onlyB,
    both,
    union: [...itemsA.values(), ...onlyB],
    uniqueA: itemsA.size,
    uniqueB: itemsB.size,
    eol: a.includes('\r\n') || b.includes('\r\n') ? '\r\n' : '\n',
  };
}
