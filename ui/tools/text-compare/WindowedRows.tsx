// A scrolling list that renders only the rows in sight (all rows have one height),
// so a comparison of a hundred thousand lines scrolls as lightly as a short one.
import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';

const OVERSCAN = 20;

export interface WindowedRowsProps {
  label: string;
  count: number;
  rowHeight: number;
  renderRow: (index: number) => ReactNode;
  /** The row to bring to the middle of the view; `centreKey` changes for each request. */
  centreRow?: number;
  centreKey?: number;
}

export function WindowedRows({ label, count, rowHeight, renderRow, centreRow, centreKey }: WindowedRowsProps) {
  const box = useRef<HTMLDivElement>(null);
  const [scrollTop, setScrollTop] = useState(0);
  const [height, setHeight] = useState(600);

  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    setHeight(element.clientHeight || 600);
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => setHeight(element.clientHeight || 600));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  useLayoutEffect(() => {
    const element = box.current;
    if (!element || centreRow === undefined || centreKey === undefined) return;
    const top = Math.max(0, centreRow * rowHeight - (element.clientHeight - rowHeight) / 2);
    element.scrollTop = top;
    setScrollTop(element.scrollTop);
  }, [centreRow, centreKey, rowHeight]);

  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - OVERSCAN);
  const last = Math.min(count, Math.ceil((scrollTop + height) / rowHeight) + OVERSCAN);
  const rows: ReactNode[] = [];
  for (let i = first; i < last; i++) rows.push(renderRow(i));

  return (
    <div ref={box} className="text-compare-rows" role="list" aria-label={label} onScroll={(event) => setScrollTop(event.currentTarget.scrollTop)}>
      <div className="text-compare-rows-space" style={{ height: count * rowHeight }}>
        <div className="text-compare-rows-window" style={{ transform: `translateY(${first * rowHeight}px)` }}>
          {rows}
        </div>
      </div>
    </div>
  );
}
