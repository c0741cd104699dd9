// Renders the latest text 300 ms after it stops changing (at once for a theme
// change). Renders never overlap: while one runs, only the newest request waits,
// and a result for text that has changed since is dropped. A failed render keeps
// the last diagram, so the view can show it dimmed under the error.
import { useEffect, useRef, useState } from 'react';
import { renderDiagram, type RenderedDiagram } from './renderDiagram';
import { renderErrorText } from './renderErrorText';

export const RENDER_DELAY_MS = 300;

interface Request {
  text: string;
  dark: boolean;
}

export interface DiagramRender {
  diagram: RenderedDiagram | null;
  error: string | null;
  rendering: boolean;
}

export function useDiagramRender(text: string, dark: boolean): DiagramRender {
  const [state, setState] = useState<DiagramRender>({ diagram: null, error: null, rendering: false });
  const running = useRef(false);
  const waiting = useRef<Request | null>(null);
  const latest = useRef<Request>({ text, dark });
  const alive = useRef(true);
  const lastDark = useRef(dark);

  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  useEffect(() => {
    const request = { text, dark };
    latest.current = request;
    const run = async (next: Request) => {
      running.current = true;
      if (alive.current) setState((previous) => ({ ...previous, rendering: true }));
      let outcome: { diagram: RenderedDiagram } | { error: string };
      try {
        outcome = { diagram: await renderDiagram(next.text, next.dark) };
      } catch (error) {
        outcome = { error: renderErrorText(error) };
      }
      running.current = false;
      const queued = waiting.current;
      waiting.current = null;
      if (!alive.current) return;
      if (latest.current === next) {
        setState((previous) =>
          'diagram' in outcome
            ? { diagram: outcome.diagram, error: null, rendering: false }
            : { diagram: previous.diagram, error: outcome.error, rendering: false },
        );
      } else if (!queued) {
        setState((previous) => ({ ...previous, rendering: false }));
      }
      if (queued) void run(queued);
    };
    const start = () => {
      if (text.trim() === '') {
        waiting.current = null;
        setState({ diagram: null, error: null, rendering: running.current });
        return;
      }
      if (running.current) waiting.current = request;
      else void run(request);
    };
    const themeChanged = lastDark.current !== dark;
    lastDark.current = dark;
    if (themeChanged) {
      start();
      return;
    }
    const timer = setTimeout(start, RENDER_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text, dark]);

  return state;
}
