import { useCallback, useEffect, useRef, type RefObject } from 'react';
import { interceptExternalLinks } from '../../bridge/externalLinks';
import { isDesktopHost } from '../../bridge/hostBridge';
import { previewSandbox } from '../../lib/preview';

/**
 * The preview frame's sandbox: no scripts, the same origin (for scroll sync and link
 * handling). In a browser a link's base target opens a tab, which needs popups; the tab
 * escapes the sandbox so that the linked site works as it would anywhere. No script runs in
 * the frame, so only the user's click can open one. The desktop window opens links in the
 * system browser instead, and so admits no popups.
 */
export function frameSandbox(): string[] {
  const tokens = [previewSandbox(false), 'allow-same-origin'];
  if (!isDesktopHost()) tokens.push('allow-popups', 'allow-popups-to-escape-sandbox');
  return tokens;
}

/** Hands the links in the frame's document to the desktop's external opener after each load. */
export function useFrameLinks(frame: RefObject<HTMLIFrameElement | null>): () => void {
  const release = useRef<(() => void) | null>(null);
  useEffect(() => () => release.current?.(), []);
  return useCallback(() => {
    release.current?.();
    const doc = frame.current?.contentDocument;
    release.current = doc ? interceptExternalLinks(doc) : null;
  }, [frame]);
}
