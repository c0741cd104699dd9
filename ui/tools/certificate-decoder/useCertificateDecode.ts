// Decodes the debounced input; a decode that a newer input superseded is dropped.
import { useEffect, useState } from 'react';
import { decodeCertificates, type DecodeResult } from './decodeCertificates';
import { DECODE_FAILED } from './texts';

export interface DecodeState {
  result: DecodeResult | null;
  error: string | null;
}

const EMPTY: DecodeState = { result: null, error: null };

export function useCertificateDecode(text: string): DecodeState {
  const [state, setState] = useState<DecodeState>(EMPTY);
  useEffect(() => {
    let current = true;
    if (text.trim() === '') {
      setState(EMPTY);
      return;
    }
    decodeCertificates(text).then(
      (outcome) => {
        if (current) setState(outcome.ok ? { result: outcome.result, error: null } : { result: null, error: outcome.message });
      },
      (error: unknown) => {
        console.error('Failed to decode the certificate input', error);
        if (current) setState({ result: null, error: DECODE_FAILED });
      },
    );
    return () => {
      current = false;
    };
  }, [text]);
  return state;
}
