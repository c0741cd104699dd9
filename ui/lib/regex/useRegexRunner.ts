// A regex runner for a view's lifetime: its worker ends when the view closes.
import { useEffect, useState } from 'react';
import { RegexRunner } from './runner';

export function useRegexRunner(): RegexRunner {
  const [runner] = useState(() => new RegexRunner());
  useEffect(() => () => runner.terminate(), [runner]);
  return runner;
}
