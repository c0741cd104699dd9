import { useMemo, useRef, useState, type Ref } from 'react';
import { CodeTextarea, type CodeTextareaHandle } from '../../widgets';
import { countLines } from './lines';
import { LINE_HEIGHT } from './outputWindow';
import { useElementHeight } from './useElementHeight';

export const INPUT_ID = 'json-viewer-input';
const PADDING = 12; // the text area's own top padding
const PLACEHOLDER = 'Paste JSON, NDJSON, or a Python, Ruby, or JavaScript literal…\n\nYour data stays on this device.';

export interface JsonInputProps {
  value: string;
  onChange: (value: string) => void;
  ref?: Ref<CodeTextareaHandle>;
}

/** The input text area with line numbers that follow its scrolling; only numbers in view are drawn. */
export function JsonInput({ value, onChange, ref }: JsonInputProps) {
  const lineCount = useMemo(() => countLines(value), [value]);
  const [scrollTop, setScrollTop] = useState(0);
  const gutter = useRef<HTMLDivElement>(null);
  const height = useElementHeight(gutter);

  const first = Math.max(0, Math.floor((scrollTop - PADDING) / LINE_HEIGHT));
  const last = Math.min(lineCount, first + Math.ceil((height || 600) / LINE_HEIGHT) + 2);
  const numbers = [];
  for (let line = first; line < last; line++) {
    numbers.push(
      <span key={line} style={{ top: PADDING + line * LINE_HEIGHT - scrollTop }}>
        {line + 1}
      </span>,
    );
  }

  return (
    <div className="json-input">
      <div
        ref={gutter}
        className="json-input-gutter"
        aria-hidden="true"
        style={{ width: `calc(${String(lineCount).length}ch + 20px)` }}
      >
        {numbers}
      </div>
      <CodeTextarea
        id={INPUT_ID}
        ref={ref}
        value={value}
        onChange={onChange}
        wrap="off"
        placeholder={PLACEHOLDER}
        onScroll={(event) => setScrollTop(event.currentTarget.scrollTop)}
      />
    </div>
  );
}
