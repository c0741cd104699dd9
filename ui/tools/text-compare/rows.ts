// The rows each view shows, built once per result: the line view's rows (a modified
// entry takes two), the word and character views' detail entries, and the patch lines,
// each with the change it belongs to and the row each change starts at.
import { changeOfItems } from './changeRuns';
import type { Comparison, LineEntry } from './comparison';

export type View = 'line' | 'word' | 'character' | 'unified';

export interface LineRow {
  entry: number;
  number: number; // from 1
  mark: '+' | '-' | '';
  text: string;
  tone: 'added' | 'removed' | 'modified' | 'plain';
}

export interface DetailEntry {
  key: string;
  change?: number;
  label: string;
  entry: LineEntry;
}

export interface ViewRows<T> {
  rows: T[];
  /** The change each row belongs to, or -1. */
  changeOf: Int32Array;
  /** The row each change starts at. */
  startRows: number[];
}

export function lineRows(comparison: Comparison): ViewRows<LineRow> {
  const rows: LineRow[] = [];
  const firstRow: number[] = [];
  const { entries, changeStarts } = comparison;
  entries.forEach((e, i) => {
    firstRow.push(rows.length);
    if (e.type === 'modified') {
      rows.push({ entry: i, number: (e.oldLineNumber ?? 0) + 1, mark: '-', text: e.oldContent ?? '', tone: 'modified' });
      rows.push({ entry: i, number: e.lineNumber + 1, mark: '+', text: e.content, tone: 'modified' });
    } else if (e.type === 'added') rows.push({ entry: i, number: e.lineNumber + 1, mark: '+', text: e.content, tone: 'added' });
    else if (e.type === 'removed') rows.push({ entry: i, number: e.lineNumber + 1, mark: '-', text: e.content, tone: 'removed' });
    else rows.push({ entry: i, number: e.lineNumber + 1, mark: '', text: e.content, tone: 'plain' });
  });
  const entryChange = changeOfItems(entries.length, changeStarts, (i) => entries[i].type !== 'unchanged');
  const changeOf = Int32Array.from(rows, (row) => entryChange[row.entry]);
  return { rows, changeOf, startRows: changeStarts.map((start) => firstRow[start]) };
}

export function detailRows(comparison: Comparison): ViewRows<DetailEntry> {
  const rows: DetailEntry[] = [];
  const startRows: number[] = [];
  const changeOf: number[] = [];
  const { entries, changeStarts } = comparison;
  let change = -1;
  let next = 0;
  entries.forEach((entry, i) => {
    if (entry.type === 'unchanged') return;
    let starts: number | undefined;
    if (changeStarts[next] === i) {
      change = next++;
      starts = change;
      startRows.push(rows.length);
    }
    const label =
      entry.type === 'modified'
        ? `Line ${entry.lineNumber + 1}`
        : entry.type === 'added'
          ? `Added line ${entry.lineNumber + 1}`
          : `Removed line ${entry.lineNumber + 1}`;
    changeOf.push(change);
    rows.push({ key: String(i), change: starts, label, entry });
  });
  return { rows, changeOf: Int32Array.from(changeOf), startRows };
}

export function patchRows(comparison: Comparison): ViewRows<string> {
  const { patch, patchChangeStarts } = comparison;
  const changed = (i: number) => i > 1 && (patch[i].startsWith('+') || patch[i].startsWith('-'));
  return { rows: patch, changeOf: changeOfItems(patch.length, patchChangeStarts, changed), startRows: patchChangeStarts };
}
