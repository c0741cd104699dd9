// The file the Checksum tool works on: read whole through a byte source, with
// a newer choice (or "Clear file") superseding a read still under way.
import { useCallback, useRef, useState } from 'react';
import { byteSourceFromFile } from '../../widgets';
import { FILE_LIMIT, FILE_TOO_LARGE } from './texts';

export interface LoadedFile {
  name: string;
  bytes: Uint8Array;
}

export function useLoadedFile() {
  const [file, setFile] = useState<LoadedFile | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [reading, setReading] = useState(false);
  const latest = useRef(0);

  const open = useCallback(async (chosen: File) => {
    const request = ++latest.current;
    setFile(null);
    setError(null);
    if (chosen.size > FILE_LIMIT) {
      setReading(false);
      setError(FILE_TOO_LARGE);
      return;
    }
    setReading(true);
    const read = await byteSourceFromFile(chosen).read(0, chosen.size);
    if (request !== latest.current) return;
    setReading(false);
    if (read.ok) setFile({ name: chosen.name, bytes: read.value });
    else setError(read.error);
  }, []);

  const clear = useCallback(() => {
    latest.current++;
    setFile(null);
    setError(null);
    setReading(false);
  }, []);

  const clearError = useCallback(() => setError(null), []);

  return { file, error, reading, open, clear, clearError };
}
