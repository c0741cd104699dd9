// Renders the latest text 300 ms after it stops changing (at once for a theme
// change), through the task hook. The library keeps global state, so renders never
// overlap: each waits for the one before, and one superseded meanwhile is skipped.
// A failed render keeps the last diagram, so the view can show it dimmed under the error.
import { useEffect, useRef, useState } from 'react';
import { useCoreTask, type CoreTask } from '../core/useCoreTask';
import { renderDiagram, type RenderedDiagram } from './renderDiagram';
import { renderErrorText } from './renderErrorText';

export const RENDER_DELAY_MS = 300;

interface Request {
  text: string;
  dark: boolean;
}

type Outcome = { diagram: RenderedDiagram } | { error: string };

export interface DiagramRender {
  diagram: RenderedDiagram | null;
  error: string | null;
  rendering: boolean;
}

// The render now running (or the last one), which the next waits for.
let previousRender: Promise<unknown> = Promise.resolve();

const RENDER_TASK: CoreTask<Request, Outcome | null> = {
  onPage(request, signal) {
    const outcome = previousRender.then(async (): Promise<Outcome | null> => {
      if (signal.aborted) return null;
      try {
        return { diagram: await renderDiagram(request.text, request.dark) };
      } catch (error) {
        return { error: renderErrorText(error) };
      }
    });
    previousRender = outcome;
    return outcome;
  },
};

export function useDiagramRender(text: string, dark: boolean): DiagramRender {
  const [request, setRequest] = useState<Request | null>(null);
  const lastDark = useRef(dark);
  useEffect(() => {
    const next = text.trim() === '' ? null : { text, dark };
    const themeChanged = lastDark.current !== dark;
    lastDark.current = dark;
    const timer = setTimeout(() => setRequest(next), themeChanged ? 0 : RENDER_DELAY_MS);
    return () => clearTimeout(timer);
  }, [text, dark]);

  const { value, pending } = useCoreTask(request, RENDER_TASK);
  // The last diagram that rendered, for as long as the text is not emptied.
  const [lastDiagram, setLastDiagram] = useState<RenderedDiagram | null>(null);
  const rendered = value && 'diagram' in value ? value.diagram : null;
  const keep = request === null ? null : (rendered ?? lastDiagram);
  if (keep !== lastDiagram) setLastDiagram(keep);

  const error = value && 'error' in value ? value.error : null;
  return { diagram: keep, error, rendering: pending };
}
