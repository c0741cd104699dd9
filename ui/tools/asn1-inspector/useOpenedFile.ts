// The file the inspector decodes: read whole (up to the limit), with a newer
// choice, "Example" or "Clear file" superseding a read still under way.
import { useCallback, useRef, useState } from 'react';
import { byteSourceFromFile } from '../../widgets';
import { FILE_LIMIT, FILE_TOO_LARGE } from './texts';

export interface OpenedFile {
  name: string;
  bytes: Uint8Array;
}

export function useOpenedFile() {
  const [file, setFile] = useState<OpenedFile | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [reading, setReading] = useState(false);
  const latest = useRef(0);

  const open = useCallback(async (chosen: File) => {
    const request = ++latest.current;
    setFile(null);
    setError(null);
    setReading(chosen.size <= FILE_LIMIT);
    if (chosen.size > FILE_LIMIT) {
      setError(FILE_TOO_LARGE);
      return;
    }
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

  return { file, error, reading, open, clear };
}
