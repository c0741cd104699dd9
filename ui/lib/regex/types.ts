// The runner's requests and results; they cross to the worker as they are.

export interface RunRequest {
  pattern: string;
  /** A canonical flag set: the subset of "gimsu" in that order. */
  flags: string;
  text: string;
  /** Present only in replace mode. */
  replacement?: string;
  /** Matches listed at most (default 1000); 0 lists none (replacement only). */
  limit?: number;
  /** Matching stops between matches after this long (default 1000). */
  budgetMs?: number;
}

export interface MatchGroup {
  number: number;
  name: string | null;
  /** Null when the group did not take part in the match. */
  value: string | null;
}

export interface Match {
  index: number;
  end: number;
  value: string;
  groups: MatchGroup[];
}

export type Truncation = 'limit' | 'time' | null;

export type RunResult =
  | { ok: false; error: string }
  | { ok: true; matches: Match[]; truncated: Truncation; replaced?: string };

/** Which lines a pattern finds a match in (a line filter). */
export interface LineRequest {
  lines: string[];
  pattern: string;
  ignoreCase: boolean;
}

export type LineResult = { ok: false; error: string } | { ok: true; matching: number[] };
