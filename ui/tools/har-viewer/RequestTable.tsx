// The request table: sortable columns, a waterfall, and only the rows in view
// (plus a margin) rendered, so archives with tens of thousands of entries scroll smoothly.
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import type { SortDirection, SortKey } from './harFilter';
import { formatDuration, formatSize } from './harFormat';
import { isError, TYPE_LABELS, type HarSummary, type RequestRow } from './harModel';

export const ROW_HEIGHT = 28;
export const OVERSCAN = 12;

const COLUMNS: { key: SortKey; label: string }[] = [
  { key: 'method', label: 'Method' },
  { key: 'status', label: 'Status' },
  { key: 'url', label: 'URL' },
  { key: 'type', label: 'Type' },
  { key: 'size', label: 'Size' },
  { key: 'time', label: 'Time' },
  { key: 'start', label: 'Waterfall' },
];

export interface RequestTableProps {
  rows: readonly RequestRow[];
  summary: HarSummary;
  sortKey: SortKey;
  direction: SortDirection;
  onSort: (key: SortKey) => void;
  selected: number | null;
  onSelect: (index: number) => void;
}

function waterfall(row: RequestRow, summary: HarSummary): { left: number; width: number } {
  const span = summary.span > 0 ? summary.span : 1;
  const offset = row.start !== null && summary.firstStart !== null ? row.start - summary.firstStart : 0;
  const left = Math.min((offset / span) * 100, 99.5);
  const width = Math.min(Math.max((row.time / span) * 100, 0.5), 100 - left);
  return { left, width };
}

export function RequestTable({ rows, summary, sortKey, direction, onSort, selected, onSelect }: RequestTableProps) {
  const scroller = useRef<HTMLDivElement>(null);
  // The first row in view, not the scroll offset: scrolling within a row renders nothing.
  const [topRow, setTopRow] = useState(0);
  const [height, setHeight] = useState(600);

  useEffect(() => {
    const element = scroller.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setHeight(element.clientHeight || 600));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  const first = Math.max(topRow - OVERSCAN, 0);
  const last = Math.min(topRow + Math.ceil(height / ROW_HEIGHT) + 1 + OVERSCAN, rows.length);
  const shown = rows.slice(first, last);

  const keepInView = (position: number) => {
    const element = scroller.current;
    if (!element) return;
    const header = ROW_HEIGHT;
    const top = position * ROW_HEIGHT;
    if (top < element.scrollTop) element.scrollTop = top;
    else if (top + ROW_HEIGHT + header > element.scrollTop + element.clientHeight) {
      element.scrollTop = top + ROW_HEIGHT + header - element.clientHeight;
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    event.preventDefault();
    if (rows.length === 0) return;
    const current = rows.findIndex((row) => row.index === selected);
    const next =
      current < 0 ? 0 : Math.min(Math.max(current + (event.key === 'ArrowDown' ? 1 : -1), 0), rows.length - 1);
    onSelect(rows[next].index);
    keepInView(next);
  };

  return (
    <div
      className="har-table-scroll"
      ref={scroller}
      tabIndex={0}
      role="group"
      aria-label="Requests"
      onScroll={(event) => setTopRow(Math.floor(event.currentTarget.scrollTop / ROW_HEIGHT))}
      onKeyDown={onKeyDown}
    >
      <table className="har-table">
        <thead>
          <tr>
            {COLUMNS.map(({ key, label }) => (
              <th key={key} className={`har-col-${key}`} aria-sort={sortKey === key ? (direction === 'asc' ? 'ascending' : 'descending') : undefined}>
                <button type="button" onClick={() => onSort(key)}>
                  {label}
                  {sortKey === key && <span aria-hidden="true">{direction === 'asc' ? ' ▲' : ' ▼'}</span>}
                </button>
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {first > 0 && <tr style={{ height: first * ROW_HEIGHT }} aria-hidden="true" />}
          {shown.map((row) => {
            const bar = waterfall(row, summary);
            const failed = row.statusClass === 'failed';
            return (
              <tr
                key={row.index}
                className="har-row"
                aria-selected={row.index === selected}
                data-selected={row.index === selected || undefined}
                onClick={() => onSelect(row.index)}
              >
                <td className="har-col-method">{row.method}</td>
                <td className="har-col-status" data-status={row.statusClass} title={row.error || row.statusText}>
                  {failed ? 'Failed' : row.status}
                </td>
                <td className="har-col-url" title={row.url}>
                  <span className="har-host">{row.host}</span>
                  {row.path}
                </td>
                <td className="har-col-type">{row.mimeType || TYPE_LABELS[row.type]}</td>
                <td
                  className="har-col-size"
                  title={`Transferred ${formatSize(row.transferSize)}. Content ${formatSize(row.contentSize)}.`}
                >
                  {formatSize(row.transferSize)}
                  <span className="har-size-content"> / {formatSize(row.contentSize)}</span>
                </td>
                <td className="har-col-time">{formatDuration(row.time)}</td>
                <td className="har-col-start">
                  <div className="har-track">
                    <div
                      className="har-bar"
                      data-error={isError(row) || undefined}
                      role="img"
                      aria-label={`Starts at ${formatDuration(row.start !== null && summary.firstStart !== null ? row.start - summary.firstStart : 0)}`}
                      style={{ left: `${bar.left}%`, width: `${bar.width}%` }}
                    />
                  </div>
                </td>
              </tr>
            );
          })}
          {last < rows.length && <tr style={{ height: (rows.length - last) * ROW_HEIGHT }} aria-hidden="true" />}
        </tbody>
      </table>
    </div>
  );
}
