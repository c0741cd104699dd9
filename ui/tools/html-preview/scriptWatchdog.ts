import { useEffect, useRef, type RefObject } from 'react';
import { getHostBridge } from '../../bridge/hostBridge';

export const PING = 'brambix-preview-ping';
const PONG = 'brambix-preview-pong';
const PING_EVERY_MS = 1000;
export const HUNG_AFTER_MS = 5000;
export const PREVIEW_SCRIPT_STOPPED = 'A preview script did not respond for 5 seconds, so it was stopped and scripts were turned off.';

/** Runs first in a scripted preview: answers the application's pings while the page is not stuck. */
export const PONG_SCRIPT = `addEventListener('message', (event) => { if (event.data === '${PING}' && event.source) event.source.postMessage('${PONG}', '*'); });`;

/** The scripted preview's window: the guard frame's one inner frame. */
function previewWindow(frame: HTMLIFrameElement | null): Window | null {
  const guard = frame?.contentWindow;
  return guard && guard.length > 0 ? guard[0] : null;
}

/**
 * While a scripted preview is shown, pings it every second; a preview that has not answered
 * for 5 s (an endless loop, say) is reported, so that the view can remove it.
 */
export function useScriptWatchdog(frame: RefObject<HTMLIFrameElement | null>, watched: unknown, active: boolean, onHung: () => void): void {
  const hung = useRef(onHung);
  hung.current = onHung;
  useEffect(() => {
    if (!active) return;
    let answered = Date.now();
    const onMessage = (event: MessageEvent) => {
      const preview = previewWindow(frame.current);
      if (preview && event.source === preview && event.data === PONG) answered = Date.now();
    };
    const timer = setInterval(() => {
      const preview = previewWindow(frame.current);
      if (!preview) {
        answered = Date.now();
        return;
      }
      if (Date.now() - answered > HUNG_AFTER_MS) {
        clearInterval(timer);
        hung.current();
        return;
      }
      preview.postMessage(PING, '*');
    }, PING_EVERY_MS);
    window.addEventListener('message', onMessage);
    return () => {
      clearInterval(timer);
      window.removeEventListener('message', onMessage);
    };
  }, [frame, watched, active]);
}

/**
 * In the desktop window every frame runs on the page's own thread, so a stuck preview
 * script stops the pings above as well; while one runs, the host watches the page instead
 * and restarts it when it does not answer.
 */
export function useHostPageWatch(active: boolean): void {
  useEffect(() => {
    const bridge = getHostBridge();
    if (!active || !bridge) return;
    bridge.watchPageScripts(true);
    return () => bridge.watchPageScripts(false);
  }, [active]);
}
