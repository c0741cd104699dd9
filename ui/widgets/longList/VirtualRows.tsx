import { useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from 'react';
import './virtualRows.css';

/** The rows to put in the DOM, and the space the rows above and below them take. */
export interface RowWindow {
  start: number;
  end: number;
  /** Pixels above the first row shown and below the last. */
  before: number;
  after: number;
  /** False when every row is rendered (a short list). */
  virtual: boolean;
}

export interface VirtualRowsProps {
  count: number;
  /** The height of one row in pixels; in a long list every row is given this height. */
  rowHeight: number;
  /** Lists up to this long are rendered whole, in the page's own flow. */
  allUpTo?: number;
  /** The scrolling box's height for a long list. */
  maxHeight?: number;
  /** The scrolling box's accessible name. */
  label: string;
  className?: string;
  children: (window: RowWindow) => ReactNode;
}

/** Rows kept in the DOM beyond each edge of the box, so a quick scroll shows no gap. */
const OVERSCAN = 20;
const ALL_UP_TO = 300;
const MAX_HEIGHT = 480;

export function rowWindow(count: number, rowHeight: number, scrollTop: number, height: number): RowWindow {
  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - OVERSCAN);
  const start = Math.min(first, count);
  const end = Math.min(count, Math.ceil((scrollTop + height) / rowHeight) + OVERSCAN);
  return { start, end, before: start * rowHeight, after: (count - end) * rowHeight, virtual: true };
}

/**
 * A list of thousands of rows costs the page seconds to lay out and again on every
 * render around it, so a long one scrolls in a box of its own that holds only the rows
 * in sight (and a margin); spacers keep the scroll bar true to the whole list. The
 * children render the rows of the window they are given, in a table or a list.
 */
export function VirtualRows({ count, rowHeight, allUpTo = ALL_UP_TO, maxHeight = MAX_HEIGHT, label, className, children }: VirtualRowsProps) {
  const box = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const virtual = count > allUpTo;
  // A shorter list can leave the box scrolled past its end: read where the browser put it.
  useLayoutEffect(() => {
    if (virtual && box.current && box.current.scrollTop !== scrollTop) setScrollTop(box.current.scrollTop);
  }, [virtual, count, scrollTop]);
  if (!virtual) return <>{children({ start: 0, end: count, before: 0, after: 0, virtual: false })}</>;
  const style = { maxHeight, '--virtual-row-height': `${rowHeight}px` } as CSSProperties;
  return (
    <div
      ref={box}
      className={className ? `virtual-rows ${className}` : 'virtual-rows'}
      style={style}
      role="region"
      aria-label={label}
      // A scrolling box is reached with the keyboard too.
      tabIndex={0}
      onScroll={(event) => setScrollTop(event.currentTarget.scrollTop)}
    >
      {children(rowWindow(count, rowHeight, scrollTop, maxHeight))}
    </div>
  );
}

/** The space of the rows left out above or below the window, as a table row or a block. */
export function RowSpacer({ height, columns }: { height: number; columns?: number }) {
  if (height <= 0) return null;
  if (columns === undefined) return <div className="virtual-rows-spacer" aria-hidden="true" style={{ height }} />;
  return (
    <tr className="virtual-rows-spacer" aria-hidden="true">
      <td colSpan={columns} style={{ height }} />
    </tr>
  );
}
