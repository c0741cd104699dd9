import { useEffect, useState } from 'react';
import { CoreCodecError, loadByteCodec, type ByteCodec } from '../../lib/base64';

export const MODULE_UNAVAILABLE = 'The processing module could not be loaded.';

export interface CodecWork<T> {
  /** The latest finished result; kept while a newer one is worked out. */
  value: T | null;
  pending: boolean;
  /** Set when the work itself failed (the module did not load or stopped), not the input. */
  failure: string | null;
}

const IDLE = { value: null, pending: false, failure: null };
const nextFrame = () => new Promise<void>((resolve) => setTimeout(resolve, 16));

/**
 * Runs `work` with the byte codecs whenever `inputs` change; null work clears the result.
 * A result that a newer input has superseded is dropped. With `heavy` the page gets a
 * frame first, so a "working" status shows before a long run.
 */
export function useCodecWork<T>(work: ((codec: ByteCodec) => T) | null, inputs: readonly unknown[], heavy: boolean): CodecWork<T> {
  const [state, setState] = useState<CodecWork<T>>(IDLE);
  useEffect(() => {
    if (!work) {
      setState(IDLE);
      return;
    }
    let current = true;
    setState((previous) => ({ ...previous, pending: true }));
    (async () => {
      try {
        const codec = await loadByteCodec();
        if (heavy) await nextFrame();
        if (!current) return;
        const value = work(codec);
        if (current) setState({ value, pending: false, failure: null });
      } catch (error) {
        console.error('Failed to convert with the byte codecs:', error);
        if (!current) return;
        setState({ value: null, pending: false, failure: error instanceof CoreCodecError ? error.message : MODULE_UNAVAILABLE });
      }
    })();
    return () => {
      current = false;
    };
    // `inputs` name everything `work` reads.
  }, inputs);
  return state;
}
