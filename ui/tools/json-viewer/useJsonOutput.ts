// Renders the read document in the chosen form. The output stays in the core's memory,
// so it is released as soon as another one replaces it or the view closes.
import { useLayoutEffect, useState } from 'react';
import { releaseOutput, renderJson, type JsonOutput } from './jsonCore';
import type { OutputMode } from './options';
import type { JsonDocument } from './useJsonDocument';

export function useJsonOutput(document: JsonDocument, mode: OutputMode, indent: string, query: string): JsonOutput | null {
  const [output, setOutput] = useState<JsonOutput | null>(null);
  const read = document.kind === 'read' ? document : null;

  // A layout effect, so the new output is on screen in the same frame as the change. Until
  // then the previous one is still held, and a render in between may show it unpainted.
  useLayoutEffect(() => {
    if (!read) {
      setOutput(null);
      return;
    }
    const rendered = renderJson(read.core, read.doc, mode, indent, query);
    setOutput(rendered);
    return () => releaseOutput(rendered);
  }, [read, mode, indent, query]);

  return read ? output : null;
}
