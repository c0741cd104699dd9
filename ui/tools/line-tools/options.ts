// Line Tools' options and their labels.

export type SortOrder = 'none' | 'asc' | 'desc' | 'natural' | 'length' | 'shuffle';
export type FilterMode = 'keep' | 'remove';

export interface ProcessOptions {
  filter: { pattern: string; mode: FilterMode; regex: boolean };
  sort: SortOrder;
  reverse: boolean;
  dedupe: boolean;
  ignoreCase: boolean;
  trim: boolean;
  removeEmpty: boolean;
}

export const DEFAULT_PROCESS: ProcessOptions = {
  filter: { pattern: '', mode: 'keep', regex: false },
  sort: 'none',
  reverse: false,
  dedupe: false,
  ignoreCase: false,
  trim: false,
  removeEmpty: false,
};

export interface CompareOptions {
  ignoreCase: boolean;
  trim: boolean;
  ignoreBlank: boolean;
}

export const DEFAULT_COMPARE: CompareOptions = { ignoreCase: false, trim: true, ignoreBlank: true };

export type ResultSet = 'onlyA' | 'onlyB' | 'both' | 'union';

export type Operation = 'split' | 'join' | 'wrap' | 'replace' | 'regex' | 'sum' | 'product';

export const SORTS: readonly { value: SortOrder; label: string }[] = [
  { value: 'none', label: 'Original' },
  { value: 'asc', label: 'A→Z' },
  { value: 'desc', label: 'Z→A' },
  { value: 'natural', label: 'Natural' },
  { value: 'length', label: 'Length' },
  { value: 'shuffle', label: 'Shuffle' },
];

export const RESULT_SETS: readonly { value: ResultSet; label: string }[] = [
  { value: 'onlyA', label: 'Only in A' },
  { value: 'onlyB', label: 'Only in B' },
  { value: 'both', label: 'In both' },
  { value: 'union', label: 'Union' },
];

export const OPERATIONS: readonly { value: Operation; label: string }[] = [
  { value: 'split', label: 'Split' },
  { value: 'join', label: 'Join' },
  { value: 'wrap', label: 'Wrap' },
  { value: 'replace', label: 'Replace text' },
  { value: 'regex', label: 'Regex replace' },
  { value: 'sum', label: 'Sum' },
  { value: 'product', label: 'Product' },
];
