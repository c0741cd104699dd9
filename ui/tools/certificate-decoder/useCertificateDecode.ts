// Decodes the debounced input; a decode that a newer input superseded is dropped,
// and the last result stays while a newer one is worked out.
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import type { CertificateTasks } from './certificateWorker';
import { decodeCertificates, type DecodeOutcome, type DecodeResult } from './decodeCertificates';
import { DECODE_FAILED } from './texts';

export interface DecodeState {
  result: DecodeResult | null;
  error: string | null;
}

const stateOf = (outcome: DecodeOutcome): DecodeState =>
  outcome.ok ? { result: outcome.result, error: null } : { result: null, error: outcome.message };

/** Inputs longer than this (some dozens of certificates) are decoded in the worker. */
export const OFF_PAGE_CHARACTERS = 50_000;

const DECODE: CoreTask<string, DecodeState, string, CertificateTasks> = {
  onPage: (text) =>
    decodeCertificates(text).then(stateOf, (error: unknown) => {
      console.error('Failed to decode the certificate input', error);
      return { result: null, error: DECODE_FAILED };
    }),
  offPage: (text) => text.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./certificateWorker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'decode', args: [text] }),
    receive: (outcome) => stateOf(outcome as DecodeOutcome),
  },
  timeoutMs: 30_000,
};

export function useCertificateDecode(text: string): DecodeState {
  const { value, failure } = useCoreTask(text.trim() === '' ? null : text, DECODE);
  // A worker that stopped or ran out of time says so in the hook's own words.
  if (failure) return { result: null, error: failure };
  return value ?? { result: null, error: null };
}
