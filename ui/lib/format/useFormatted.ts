// The latest formatted result for a settled input, from the view's format worker;
// results of superseded requests are dropped. Blank text clears the result
// without a request; the last result stays while a newer one is worked out.
import { useMemo } from 'react';
import { useCoreTask } from '../core/useCoreTask';
import { formatTask } from './formatTask';
import type { FormatOptions, FormatResult } from './options';

export interface FormattedState {
  result: FormatResult | null;
  pending: boolean;
}

const FAILED = 'Could not format the code.';

const FORMAT = formatTask<{ text: string; options: FormatOptions }, FormatResult>({
  receive: (result) => (result.ok || result.message ? result : { ok: false, message: FAILED }),
});

export function useFormatted(text: string, options: FormatOptions | null): FormattedState {
  const input = useMemo(() => (options === null || text.trim() === '' ? null : { text, options }), [text, options]);
  const { value, pending, failure } = useCoreTask(input, FORMAT);
  return { result: failure !== null ? { ok: false, message: failure } : value, pending };
}
