// Runs the pattern as the inputs settle: pattern, text and replacement after the
// debounce, flags and mode at once. A result for an older state is dropped.
import { useEffect, useRef, useState } from 'react';
import { runRegex, type RunResult } from '../../lib/regex';
import { useDebouncedValue } from '../../widgets';

export type Mode = 'match' | 'replace';

export interface RegexInputs {
  pattern: string;
  flags: string;
  text: string;
  mode: Mode;
  replacement: string;
}

export function useRegexRun({ pattern, flags, text, mode, replacement }: RegexInputs): RunResult | null {
  const settledPattern = useDebouncedValue(pattern);
  const settledText = useDebouncedValue(text);
  const settledReplacement = useDebouncedValue(replacement);
  const [result, setResult] = useState<RunResult | null>(null);
  const latest = useRef(0);

  useEffect(() => {
    const run = ++latest.current;
    if (settledPattern === '') {
      setResult(null);
      return;
    }
    const request = {
      pattern: settledPattern,
      flags,
      text: settledText,
      ...(mode === 'replace' ? { replacement: settledReplacement } : {}),
    };
    void runRegex(request).then((answer) => {
      if (answer && run === latest.current) setResult(answer);
    });
  }, [settledPattern, flags, settledText, mode, settledReplacement]);

  return pattern === '' ? null : result;
}
