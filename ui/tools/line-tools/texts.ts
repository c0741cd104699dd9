// Line Tools' status lines and other texts made from counts.
import { countedWord } from '../../lib/countedWord';
import type { CompareResult } from './compareLists';
import type { Operation, ProcessOptions } from './options';
import type { ProcessResult } from './processLines';

export function processStatus(result: ProcessResult, options: ProcessOptions): string {
  const parts = [`${countedWord(result.inputLines, 'line')} → ${countedWord(result.outputLines, 'line')}`];
  if (result.filterMatched !== undefined) parts.push(`${result.filterMatched.toLocaleString()} matched`);
  if (options.dedupe) parts.push(`${countedWord(result.duplicatesRemoved, 'duplicate')} removed`);
  if (options.removeEmpty && result.emptyRemoved > 0) parts.push(`${countedWord(result.emptyRemoved, 'empty line')} removed`);
  return parts.join(' · ');
}

export const compareStatus = (result: CompareResult) =>
  `A: ${countedWord(result.uniqueA, 'unique item')} · B: ${countedWord(result.uniqueB, 'unique item')} · ${result.both.length.toLocaleString()} in both`;

export function transformStatus(operation: Operation): string {
  if (operation === 'sum' || operation === 'product') return 'One number per line · decimal results use floating-point arithmetic';
  if (operation === 'regex') return 'JavaScript regex · global replacement · 2 s limit';
  return 'Apply one operation, then copy the result to continue';
}

export function firstFieldName(operation: Operation): string {
  if (operation === 'wrap') return 'Prefix';
  return operation === 'split' || operation === 'join' ? 'Separator' : 'Find';
}

export const hasSecondField = (operation: Operation) => operation === 'wrap' || operation === 'replace' || operation === 'regex';
export const hasFirstField = (operation: Operation) => operation !== 'sum' && operation !== 'product';
