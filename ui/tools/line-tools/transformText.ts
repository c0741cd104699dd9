// Transform mode's operations on the whole text, with their size limits.
import { joinLines, splitLines } from './lineModel';
import type { Operation } from './options';

export const INPUT_LIMIT = 200_000;
export const OUTPUT_LIMIT = 2_000_000;
const MAX_SAFE = Number.MAX_SAFE_INTEGER;

export const TOO_LONG = 'Transformations are limited to 200,000 characters.';
export const OUTPUT_TOO_LONG = 'Output would exceed 2 million characters. Use a shorter replacement or fewer lines.';
export const REGEX_TOO_LARGE =
  'Input or potential output is too large. Shorten the text, pattern, or replacement (2 million output character limit).';

export type TransformOutcome = { ok: true; text: string } | { ok: false; error: string };

const fail = (error: string): TransformOutcome => ({ ok: false, error });

function estimatedLength(text: string, operation: Operation, first: string, second: string): number {
  const lines = splitLines(text).lines.length;
  switch (operation) {
    case 'wrap':
      return text.length + lines * (first.length + second.length);
    case 'join':
      return text.length + lines * first.length;
    case 'replace':
      return first === '' ? text.length : text.length + Math.floor(text.length / first.length) * second.length;
    default:
      return text.length;
  }
}

const NUMBER = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:e[+-]?\d+)?$/i;

function fold(text: string, operation: 'sum' | 'product'): TransformOutcome {
  let total = operation === 'sum' ? 0 : 1;
  let count = 0;
  for (const line of splitLines(text).lines) {
    const written = line.trim();
    if (written === '') continue;
    if (!NUMBER.test(written)) return fail(`Not a number: ${line}`);
    const value = Number(written);
    if (!Number.isFinite(value) || Math.abs(value) > MAX_SAFE) return fail('Number is outside the supported range.');
    total = operation === 'sum' ? total + value : total * value;
    count++;
  }
  if (count === 0) return fail('Enter one number per line.');
  if (!Number.isFinite(total) || Math.abs(total) > MAX_SAFE) return fail('Result exceeds the safe numeric range.');
  // String() writes the shortest text that reads back as the same double.
  return { ok: true, text: String(total) };
}

/** A plain transformation as the view hands it to the worker. */
export interface PlainTransform {
  text: string;
  operation: Exclude<Operation, 'regex'>;
  first: string;
  second: string;
}

export const transformPlain = ({ text, operation, first, second }: PlainTransform): TransformOutcome =>
  transformText(text, operation, first, second);

/** Every operation but Regex replace, which runs through the pattern matcher. */
export function transformText(text: string, operation: Exclude<Operation, 'regex'>, first: string, second: string): TransformOutcome {
  if (text.length > INPUT_LIMIT) return fail(TOO_LONG);
  if (estimatedLength(text, operation, first, second) > OUTPUT_LIMIT) return fail(OUTPUT_TOO_LONG);
  switch (operation) {
    case 'split':
      return first === '' ? fail('Enter a separator.') : { ok: true, text: text.split(first).join('\n') };
    case 'join':
      return { ok: true, text: splitLines(text).lines.join(first) };
    case 'wrap': {
      const split = splitLines(text);
      const wrapped = split.lines.map((line) => first + line + second);
      return { ok: true, text: joinLines(wrapped, split.eol, split.trailingNewline) };
    }
    case 'replace':
      return first === '' ? fail('Enter the text to replace.') : { ok: true, text: text.split(first).join(second) };
    case 'sum':
    case 'product':
      return fold(text, operation);
  }
}

/** Regex replace's guard before the pattern runs: null when it may run. */
export function regexReplaceTooLarge(text: string, pattern: string, replacement: string): string | null {
  // $` and $' each insert up to the whole input per match.
  const perMatch = replacement.length + 1 + (/\$[`']/.test(replacement) ? text.length : 0);
  const tooLarge = text.length > INPUT_LIMIT || pattern.length > 10_000 || (text.length + 1) * perMatch > OUTPUT_LIMIT;
  return tooLarge ? REGEX_TOO_LARGE : null;
}
