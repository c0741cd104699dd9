// Runs the pattern as the inputs settle: pattern, text and replacement after the
// debounce, flags and mode at once, in the view's regex worker. A result for an
// older state is dropped; the last result stays while a newer one is worked out.
import { useMemo } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { regexFailure, regexRunTask, type RunRequest, type RunResult } from '../../lib/regex';
import { useDebouncedValue } from '../../widgets';

export type Mode = 'match' | 'replace';

export interface RegexInputs {
  pattern: string;
  flags: string;
  text: string;
  mode: Mode;
  replacement: string;
}

const RUN = regexRunTask<RunRequest, RunResult>({ receive: (result) => result });

export function useRegexRun({ pattern, flags, text, mode, replacement }: RegexInputs): RunResult | null {
  const settledPattern = useDebouncedValue(pattern);
  const settledText = useDebouncedValue(text);
  const settledReplacement = useDebouncedValue(replacement);
  const request = useMemo<RunRequest | null>(
    () =>
      settledPattern === ''
        ? null
        : { pattern: settledPattern, flags, text: settledText, ...(mode === 'replace' ? { replacement: settledReplacement } : {}) },
    [settledPattern, flags, settledText, mode, settledReplacement],
  );
  const { value, failure } = useCoreTask(request, RUN);
  if (pattern === '') return null;
  return failure !== null ? { ok: false, error: regexFailure(failure) } : value;
}
