export { compileRegex, canonicalFlags, toggleFlag, FLAG_ORDER } from './compile';
export { groupNames } from './groupNames';
export { DEFAULT_LIMIT, DEFAULT_BUDGET_MS } from './matchCore';
export { INVALID_PATTERN, TIMED_OUT, WORKER_FAILED } from './messages';
export { RegexRunner, KILL_AFTER_MS } from './runner';
export { useRegexRunner } from './useRegexRunner';
export { regexFailure, regexRunTask } from './regexTask';
export type { LineRequest, LineResult, Match, MatchGroup, RunRequest, RunResult, Truncation } from './types';
