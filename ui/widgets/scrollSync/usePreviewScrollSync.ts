import { useEffect, useMemo, type RefObject } from 'react';
import { createPreviewScrollSync, type PreviewScrollSync } from './previewScrollSync';

/** The two handlers for an editor and its preview frame; the listener goes with the component. */
export function usePreviewScrollSync(
  editor: RefObject<HTMLElement | null>,
  frame: RefObject<HTMLIFrameElement | null>,
): Pick<PreviewScrollSync, 'onEditorScroll' | 'onFrameLoad'> {
  const sync = useMemo(() => createPreviewScrollSync(() => editor.current, () => frame.current), [editor, frame]);
  useEffect(() => sync.detach, [sync]);
  return sync;
}
