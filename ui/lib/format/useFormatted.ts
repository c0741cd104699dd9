// The latest formatCode result for a settled input; results of superseded
// requests are dropped. Blank text clears the result without a request.
import { useEffect, useState } from 'react';
import { formatCode, type FormatOptions, type FormatResult } from './formatCode';

export interface FormattedState {
  result: FormatResult | null;
  pending: boolean;
}

const FAILED = 'Could not format the code.';

export function useFormatted(text: string, options: FormatOptions | null): FormattedState {
  const [state, setState] = useState<FormattedState>({ result: null, pending: false });
  useEffect(() => {
    if (options === null || text.trim() === '') {
      setState({ result: null, pending: false });
      return;
    }
    let live = true;
    setState((previous) => ({ result: previous.result, pending: true }));
    formatCode(text, options).then(
      (result) => live && setState({ result: result.ok || result.message ? result : { ok: false, message: FAILED }, pending: false }),
      (error: unknown) => {
        console.error('Failed to format the code', error);
        if (live) setState({ result: { ok: false, message: FAILED }, pending: false });
      },
    );
    return () => {
      live = false;
    };
  }, [text, options]);
  return state;
}
