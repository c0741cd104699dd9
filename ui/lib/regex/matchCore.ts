// The matching core: the worker runs it, and the page only where workers cannot
// be created. Bounded by a match limit and a time budget between matches; only
// killing the worker stops one match step that never ends.

import { compileRegex } from './compile';
import { groupNames } from './groupNames';
import type { LineRequest, LineResult, Match, RunRequest, RunResult, Truncation } from './types';

export const DEFAULT_LIMIT = 1000;
export const DEFAULT_BUDGET_MS = 1000;

const isHighSurrogate = (unit: number) => unit >= 0xd800 && unit <= 0xdbff;

function toMatch(found: RegExpExecArray, names: (string | null)[]): Match {
  const groups = [];
  for (let number = 1; number < found.length; number++) {
    groups.push({ number, name: names[number - 1] ?? null, value: found[number] ?? null });
  }
  return { index: found.index, end: found.index + found[0].length, value: found[0], groups };
}

/** Where the search goes on after an empty match: past one code unit, or one code point with u. */
export function stepAfterEmpty(text: string, position: number, unicode: boolean): number {
  const pair = unicode && position < text.length - 1 && isHighSurrogate(text.charCodeAt(position));
  return position + (pair ? 2 : 1);
}

export function runMatch(request: RunRequest, now: () => number = () => performance.now()): RunResult {
  const { pattern, flags, text, replacement } = request;
  const limit = request.limit ?? DEFAULT_LIMIT;
  const budgetMs = request.budgetMs ?? DEFAULT_BUDGET_MS;
  const regex = compileRegex(pattern, flags);
  if (!(regex instanceof RegExp)) return { ok: false, error: regex.error };
  const names = groupNames(pattern);
  const matches: Match[] = [];
  let truncated: Truncation = null;

  if (!regex.global) {
    const found = regex.exec(text);
    if (found) {
      if (limit > 0) matches.push(toMatch(found, names));
      else truncated = 'limit';
    }
  } else {
    const start = now();
    regex.lastIndex = 0;
    while (regex.lastIndex <= text.length) {
      const found = regex.exec(text);
      if (!found) break;
      if (matches.length >= limit) {
        truncated = 'limit';
        break;
      }
      matches.push(toMatch(found, names));
      if (found[0].length === 0) regex.lastIndex = stepAfterEmpty(text, found.index, regex.unicode);
      if (now() - start > budgetMs) {
        truncated = 'time';
        break;
      }
    }
  }

  if (replacement === undefined) return { ok: true, matches, truncated };
  regex.lastIndex = 0;
  return { ok: true, matches, truncated, replaced: text.replace(regex, replacement) };
}

export function matchLines({ lines, pattern, ignoreCase }: LineRequest): LineResult {
  const regex = compileRegex(pattern, ignoreCase ? 'i' : '');
  if (!(regex instanceof RegExp)) return { ok: false, error: regex.error };
  const matching: number[] = [];
  for (let i = 0; i < lines.length; i++) if (regex.test(lines[i])) matching.push(i);
  return { ok: true, matching };
}
