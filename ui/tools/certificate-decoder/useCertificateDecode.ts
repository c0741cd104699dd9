// Decodes the debounced input; a decode that a newer input superseded is dropped,
// and the last result stays while a newer one is worked out.
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { decodeCertificates, type DecodeResult } from './decodeCertificates';
import { DECODE_FAILED } from './texts';

export interface DecodeState {
  result: DecodeResult | null;
  error: string | null;
}

const DECODE: CoreTask<string, DecodeState> = {
  onPage: (text) =>
    decodeCertificates(text).then(
      (outcome) => (outcome.ok ? { result: outcome.result, error: null } : { result: null, error: outcome.message }),
      (error: unknown) => {
        console.error('Failed to decode the certificate input', error);
        return { result: null, error: DECODE_FAILED };
      },
    ),
};

export function useCertificateDecode(text: string): DecodeState {
  const { value } = useCoreTask(text.trim() === '' ? null : text, DECODE);
  return value ?? { result: null, error: null };
}
