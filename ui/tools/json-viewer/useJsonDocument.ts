// Reads the input through the core and keeps the read document alive exactly as long
// as it is shown. The core is loaded when the view opens; a failed load is tried
// again on the next change of the input. An instance that stops (out of memory, a
// trap) is replaced, but the input that stopped it is not read again until it changes.
import { useCallback, useEffect, useLayoutEffect, useState } from 'react';
import { loadCore, type Core } from '../../lib/core/loadCore';
import { readJson, releaseJson, type ReadError } from './jsonCore';
import type { JsonStats } from './statusTexts';

export const CORE_UNAVAILABLE = 'The processing module could not be loaded.';

export type JsonDocument =
  | { kind: 'blank' }
  | { kind: 'loading' }
  | { kind: 'unavailable'; message: string }
  | { kind: 'failed'; core: Core; error: ReadError }
  | { kind: 'read'; core: Core; doc: number; notice: string | null; largeNumbers: number; stats: JsonStats };

type Reading = { source: string; document: JsonDocument };

export function useJsonDocument(source: string): { document: JsonDocument; reportCrash: (message: string) => void } {
  const [core, setCore] = useState<Core | null>(null);
  const [loadFailed, setLoadFailed] = useState(false);
  const [crash, setCrash] = useState<{ source: string; message: string } | null>(null);
  const [reading, setReading] = useState<Reading | null>(null);
  const blank = source.trim() === '';

  useEffect(() => {
    if (core || loadFailed) return;
    let current = true;
    loadCore().then(
      (loaded) => current && setCore(loaded),
      () => current && setLoadFailed(true),
    );
    return () => {
      current = false;
    };
  }, [core, loadFailed]);

  // After a failed load, the next input tries again.
  useEffect(() => setLoadFailed(false), [source]);

  const reportCrash = useCallback(
    (message: string) => {
      setCrash({ source, message });
      setCore(null);
    },
    [source],
  );

  // A layout effect, so the new result is on screen in the same frame as the keystroke.
  useLayoutEffect(() => {
    if (!core || blank || crash?.source === source) return;
    const read = readJson(core, source);
    if (!read.ok && 'crashed' in read) {
      reportCrash(read.crashed);
      return;
    }
    const document: JsonDocument = read.ok ? { kind: 'read', core, ...read } : { kind: 'failed', core, error: read.error };
    setReading({ source, document });
    return () => {
      if (read.ok) releaseJson(core, read.doc);
    };
  }, [core, source, blank, crash, reportCrash]);

  let document: JsonDocument;
  if (blank) document = { kind: 'blank' };
  else if (crash?.source === source) document = { kind: 'unavailable', message: crash.message };
  else if (!core) document = loadFailed ? { kind: 'unavailable', message: CORE_UNAVAILABLE } : { kind: 'loading' };
  else document = reading?.document ?? { kind: 'loading' };
  // A result from a released document must never be used again.
  if ((document.kind === 'read' || document.kind === 'failed') && document.core !== core) document = { kind: 'loading' };
  return { document, reportCrash };
}
