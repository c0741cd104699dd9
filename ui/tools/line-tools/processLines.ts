// Process mode: trim, drop empty lines, filter, dedupe, sort, reverse, in that order.
import { compileRegex } from '../../lib/regex';
import { joinLines, splitLines } from './lineModel';
import type { ProcessOptions } from './options';
import { shuffle, type RandomInt } from './randomInt';

export interface ProcessResult {
  output: string;
  inputLines: number;
  outputLines: number;
  duplicatesRemoved: number;
  emptyRemoved: number;
  /** Present only when a filter pattern is set. */
  filterMatched?: number;
  eol: string;
}

export type ProcessOutcome = { ok: true; result: ProcessResult } | { ok: false; error: string };

/** The lines the filter looks at: split, trimmed, without blank lines, as the options say. */
export function prepareLines(text: string, options: ProcessOptions) {
  const split = splitLines(text);
  let lines = options.trim ? split.lines.map((line) => line.trim()) : split.lines;
  let emptyRemoved = 0;
  if (options.removeEmpty) {
    const kept = lines.filter((line) => line.trim() !== '');
    emptyRemoved = lines.length - kept.length;
    lines = kept;
  }
  return { split, lines, emptyRemoved };
}

export function usesRegexFilter(options: ProcessOptions): boolean {
  return options.filter.regex && options.filter.pattern !== '';
}

// Which lines the filter matches: the numbers a worker found, or found here.
function matchingLines(lines: readonly string[], options: ProcessOptions, matching?: readonly number[]): boolean[] | string {
  const { pattern, regex } = options.filter;
  const found = new Array<boolean>(lines.length).fill(false);
  if (regex && matching) {
    for (const index of matching) found[index] = true;
    return found;
  }
  if (regex) {
    const compiled = compileRegex(pattern, options.ignoreCase ? 'i' : '');
    if (!(compiled instanceof RegExp)) return compiled.error;
    lines.forEach((line, index) => (found[index] = compiled.test(line)));
    return found;
  }
  const needle = options.ignoreCase ? pattern.toLowerCase() : pattern;
  lines.forEach((line, index) => (found[index] = (options.ignoreCase ? line.toLowerCase() : line).includes(needle)));
  return found;
}

function sorted(lines: string[], options: ProcessOptions, randomInt: RandomInt): string[] {
  const { sort, ignoreCase } = options;
  if (sort === 'none') return lines;
  if (sort === 'shuffle') return shuffle(lines, randomInt);
  if (sort === 'length') return lines.sort((a, b) => a.length - b.length);
  const collator = new Intl.Collator(undefined, {
    sensitivity: ignoreCase ? 'base' : 'variant',
    numeric: sort === 'natural',
  });
  lines.sort(collator.compare);
  return sort === 'desc' ? lines.reverse() : lines;
}

/**
 * `matching`: the numbers of the prepared lines a regular-expression filter
 * matched, found by the regex runner; without it the pattern runs here.
 */
export function processLines(
  text: string,
  options: ProcessOptions,
  randomInt: RandomInt,
  matching?: readonly number[],
): ProcessOutcome {
  const { split, lines: prepared, emptyRemoved } = prepareLines(text, options);
  const inputLines = split.lines.length;
  let lines = prepared;
  let filterMatched: number | undefined;
  if (options.filter.pattern !== '') {
    const found = matchingLines(lines, options, matching);
    if (typeof found === 'string') return { ok: false, error: found };
    filterMatched = found.reduce((count, hit) => count + (hit ? 1 : 0), 0);
    const keep = options.filter.mode === 'keep';
    lines = lines.filter((_, index) => found[index] === keep);
  }
  let duplicatesRemoved = 0;
  if (options.dedupe) {
    const seen = new Set<string>();
    const kept = lines.filter((line) => {
      const key = options.ignoreCase ? line.toLowerCase() : line;
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    });
    duplicatesRemoved = lines.length - kept.length;
    lines = kept;
  }
  // The lines are this call's own arrays: sorting and reversing work in place.
  lines = sorted(lines, options, randomInt);
  if (options.reverse) lines.reverse();
  return {
    ok: true,
    result: {
      output: joinLines(lines, split.eol, split.trailingNewline),
      inputLines,
      outputLines: lines.length,
      duplicatesRemoved,
      emptyRemoved,
      ...(filterMatched === undefined ? {} : { filterMatched }),
      eol: split.eol,
    },
  };
}
