// What the page and the regex worker say to each other (besides the call number).

import type { LineRequest, LineResult, RunRequest, RunResult } from './types';

export type RegexJob = { kind: 'run'; request: RunRequest } | { kind: 'lines'; request: LineRequest };

export type RegexJobResult = RunResult | LineResult;
