import { useLayoutEffect, useRef } from 'react';
import { CopyButton } from '../../widgets';

export interface HashRowProps {
  id: string;
  label: string;
  value: string;
  placeholder: string;
}

/** Fits a one-line text box's height to its whole value. */
function fitHeight(element: HTMLTextAreaElement) {
  element.style.height = 'auto';
  element.style.height = `${element.scrollHeight}px`;
}

/** A result: its label, the value in a read-only box as tall as the value needs, and a copy button. */
export function HashRow({ id, label, value, placeholder }: HashRowProps) {
  const box = useRef<HTMLTextAreaElement>(null);

  useLayoutEffect(() => {
    if (box.current) fitHeight(box.current);
  }, [value]);

  // The value wraps differently when the pane is resized.
  useLayoutEffect(() => {
    const element = box.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    let width = element.clientWidth;
    const observer = new ResizeObserver(() => {
      if (element.clientWidth === width) return;
      width = element.clientWidth;
      fitHeight(element);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  return (
    <div className="hash-row">
      <label className="hash-row-label" htmlFor={id}>
        {label}
      </label>
      <div className="hash-row-value">
        <textarea
          ref={box}
          id={id}
          className="hash-row-box"
          rows={1}
          readOnly
          value={value}
          placeholder={placeholder}
          spellCheck={false}
        />
        <CopyButton value={value} label={`Copy ${label}`} iconOnly />
      </div>
    </div>
  );
}
