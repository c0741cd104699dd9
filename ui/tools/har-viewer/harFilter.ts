// Filtering and sorting the request rows.
import type { RequestRow, RequestType, StatusClass } from './harModel';

export interface RowFilter {
  text: string;
  method: string; // '' for all
  status: StatusClass | '';
  type: RequestType | '';
}

export function filterRows(rows: readonly RequestRow[], filter: RowFilter): RequestRow[] {
  const text = filter.text.trim().toLowerCase();
  return rows.filter(
    (row) =>
      (!text || `${row.method} ${row.status} ${row.url} ${row.mimeType}`.toLowerCase().includes(text)) &&
      (!filter.method || row.method === filter.method) &&
      (!filter.status || row.statusClass === filter.status) &&
      (!filter.type || row.type === filter.type),
  );
}

export type SortKey = 'index' | 'method' | 'status' | 'url' | 'type' | 'size' | 'time' | 'start';
export type SortDirection = 'asc' | 'desc';

const collator = new Intl.Collator();

function compareBy(key: SortKey): (a: RequestRow, b: RequestRow) => number {
  switch (key) {
    case 'index':
      return (a, b) => a.index - b.index;
    case 'method':
      return (a, b) => collator.compare(a.method, b.method);
    case 'status':
      return (a, b) => a.status - b.status;
    case 'url':
      return (a, b) => collator.compare(a.host + a.path, b.host + b.path);
    case 'type':
      return (a, b) => collator.compare(a.mimeType || a.type, b.mimeType || b.type);
    case 'size':
      return (a, b) => a.transferSize - b.transferSize;
    case 'time':
      return (a, b) => a.time - b.time;
    case 'start':
      return (a, b) => (a.start ?? Infinity) - (b.start ?? Infinity) || 0;
  }
}

/** A stable sort: ties keep archive order in either direction. */
export function sortRows(rows: readonly RequestRow[], key: SortKey, direction: SortDirection): RequestRow[] {
  const compare = compareBy(key);
  const sign = direction === 'asc' ? 1 : -1;
  const order = (a: RequestRow, b: RequestRow) => {
    if (key === 'start' && (a.start === null) !== (b.start === null)) {
      // Rows without a start go last in ascending order (first in descending).
      return (a.start === null ? 1 : -1) * sign;
    }
    return sign * compare(a, b) || a.index - b.index;
  };
  // Archives are mostly written in start order: one pass finds that and skips the sort.
  let sorted = true;
  for (let i = 1; i < rows.length && sorted; i++) sorted = order(rows[i - 1], rows[i]) < 0;
  return sorted ? rows.slice() : [...rows].sort(order);
}

/** The direction a column starts in when it is chosen: Size and Time largest first. */
export function firstDirection(key: SortKey): SortDirection {
  return key === 'size' || key === 'time' ? 'desc' : 'asc';
}
