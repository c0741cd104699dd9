import { useEffect, useRef, useState, type KeyboardEvent, type PointerEvent, type Ref } from 'react';
import { PreviewFrame } from '../../lib/preview';
import type { PreviewSize } from './devices';
import { draggedWidth, MAX_SIDE, MIN_SIDE, steppedWidth, zoomFactor, type PaneSize } from './sizing';

export interface PreviewStageProps {
  document: string;
  sandbox: readonly string[];
  frameKey: string;
  size: PreviewSize;
  zoom: number | null;
  onSize: (size: PreviewSize) => void;
  /** Told the zoom factor in use, for the status line. */
  onZoomFactor: (factor: number) => void;
  frameRef?: Ref<HTMLIFrameElement>;
  onFrameLoad?: () => void;
}

function usePaneSize(): [React.RefObject<HTMLDivElement | null>, PaneSize] {
  const ref = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState<PaneSize>({ width: 0, height: 0 });
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    const measure = () => setSize({ width: element.clientWidth, height: element.clientHeight });
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return [ref, size];
}

/** The frame at its device size and zoom, centred in the pane, with its width handle. */
export function PreviewStage({ document, sandbox, frameKey, size, zoom, onSize, onZoomFactor, frameRef, onFrameLoad }: PreviewStageProps) {
  const [paneRef, pane] = usePaneSize();
  const boxRef = useRef<HTMLDivElement>(null);
  const drag = useRef<{ x: number; width: number } | null>(null);
  const [dragging, setDragging] = useState(false);
  const factor = zoomFactor(size, zoom, pane);
  useEffect(() => onZoomFactor(factor), [factor, onZoomFactor]);

  const currentWidth = () => size.width ?? (boxRef.current?.getBoundingClientRect().width ?? 0) / factor;

  const startDrag = (event: PointerEvent<HTMLDivElement>) => {
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { x: event.clientX, width: currentWidth() };
    setDragging(true);
  };
  const moveDrag = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    onSize({ ...size, width: draggedWidth(drag.current.width, event.clientX - drag.current.x, factor) });
  };
  const endDrag = () => {
    drag.current = null;
    setDragging(false);
  };
  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
    event.preventDefault();
    onSize({ ...size, width: steppedWidth(currentWidth(), event.key === 'ArrowRight' ? 1 : -1, event.shiftKey) });
  };

  const box = {
    width: size.width === null ? '100%' : `${size.width * factor}px`,
    height: size.height === null ? '100%' : `${size.height * factor}px`,
  };
  const inner = {
    width: size.width === null ? `${100 / factor}%` : `${size.width}px`,
    height: size.height === null ? `${100 / factor}%` : `${size.height}px`,
    transform: `scale(${factor})`,
    pointerEvents: dragging ? ('none' as const) : undefined,
  };

  return (
    <div className="html-preview-stage" ref={paneRef}>
      <div className="html-preview-box" ref={boxRef} style={box}>
        <PreviewFrame
          key={frameKey}
          ref={frameRef}
          className="html-preview-frame"
          style={inner}
          title="HTML preview"
          document={document}
          sandbox={sandbox}
          onLoad={onFrameLoad}
        />
        <div
          className="html-preview-handle"
          role="separator"
          aria-orientation="vertical"
          aria-label="Preview width"
          // A focusable separator is a slider to assistive technology: it tells the width it sets.
          aria-valuenow={Math.round(size.width ?? pane.width / factor)}
          aria-valuemin={MIN_SIDE}
          aria-valuemax={MAX_SIDE}
          title="Drag to resize. Double-click to fill the pane."
          tabIndex={0}
          onPointerDown={startDrag}
          onPointerMove={moveDrag}
          onPointerUp={endDrag}
          onPointerCancel={endDrag}
          onKeyDown={keyDown}
          onDoubleClick={() => onSize({ width: null, height: null })}
        />
      </div>
    </div>
  );
}
