import { useRef, useState, type DragEvent } from 'react';

export interface FileDrop {
  /** True while files are dragged over the element. */
  dragging: boolean;
  dropHandlers: {
    onDragEnter: (event: DragEvent<HTMLElement>) => void;
    onDragOver: (event: DragEvent<HTMLElement>) => void;
    onDragLeave: (event: DragEvent<HTMLElement>) => void;
    onDrop: (event: DragEvent<HTMLElement>) => void;
  };
}

function carriesFiles(event: DragEvent<HTMLElement>): boolean {
  return Array.from(event.dataTransfer?.types ?? []).includes('Files');
}

/** Accepts files dropped on an element; drags of anything else pass by untouched. */
export function useFileDrop(onFiles: ((files: File[]) => void) | undefined): FileDrop {
  const [dragging, setDragging] = useState(false);
  // Enter and leave fire for every child crossed; only the outermost pair matters.
  const depth = useRef(0);

  const enabled = (event: DragEvent<HTMLElement>) => onFiles !== undefined && carriesFiles(event);

  return {
    dragging,
    dropHandlers: {
      onDragEnter(event) {
        if (!enabled(event)) return;
        event.preventDefault();
        depth.current += 1;
        setDragging(true);
      },
      onDragOver(event) {
        if (!enabled(event)) return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
      },
      onDragLeave(event) {
        if (!enabled(event)) return;
        depth.current = Math.max(0, depth.current - 1);
        if (depth.current === 0) setDragging(false);
      },
      onDrop(event) {
        if (!enabled(event)) return;
        event.preventDefault();
        depth.current = 0;
        setDragging(false);
        const files = Array.from(event.dataTransfer.files);
        if (files.length > 0) onFiles?.(files);
      },
    },
  };
}
