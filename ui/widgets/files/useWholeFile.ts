// A chosen file read whole (up to `limit` bytes), with a newer choice or a clear
// superseding a read still under way.
import { useCallback, useRef, useState } from 'react';
import { byteSourceFromFile } from './byteSource';

export interface WholeFile {
  name: string;
  bytes: Uint8Array;
}

/** `tooLarge` is the message for a file over `limit`. */
export function useWholeFile(limit: number, tooLarge: string) {
  const [file, setFile] = useState<WholeFile | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [reading, setReading] = useState(false);
  const latest = useRef(0);

  const open = useCallback(
    async (chosen: File) => {
      const request = ++latest.current;
      setFile(null);
      setError(null);
      if (chosen.size > limit) {
        setReading(false);
        setError(tooLarge);
        return;
      }
      setReading(true);
      const read = await byteSourceFromFile(chosen).read(0, chosen.size);
      if (request !== latest.current) return;
      setReading(false);
      if (read.ok) setFile({ name: chosen.name, bytes: read.value });
      else setError(read.error);
    },
    [limit, tooLarge],
  );

  const clear = useCallback(() => {
    latest.current++;
    setFile(null);
    setError(null);
    setReading(false);
  }, []);

  const clearError = useCallback(() => setError(null), []);

  return { file, error, reading, open, clear, clearError };
}
