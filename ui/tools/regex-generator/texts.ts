// The tester's fixed texts and the sentences made from counts.
import { countedWord } from '../../lib/countedWord';
import type { RunResult } from '../../lib/regex';

export const FLAG_TITLES: Record<string, string> = {
  g: 'Global: find every match',
  i: 'Ignore case',
  m: 'Multiline: ^ and $ match at each line',
  s: 'Dot all: . also matches line breaks',
  u: 'Unicode: read code points and allow \\p{…}',
};

export const matchCount = (count: number) => countedWord(count, 'match', 'matches');

export function truncationNotice(result: RunResult | null): string | null {
  if (!result?.ok || !result.truncated) return null;
  return result.truncated === 'limit'
    ? 'Showing the first 1,000 matches. Highlights and the list stop there.'
    : `Matching took more than 1 second, so it stopped after ${matchCount(result.matches.length)}.`;
}

export function statusText(pattern: string, result: RunResult | null): string {
  if (pattern === '' || !result?.ok) return 'Ready';
  const groups = result.matches[0]?.groups.length ?? 0;
  return groups > 0 ? `${matchCount(result.matches.length)} · ${countedWord(groups, 'group')}` : matchCount(result.matches.length);
}

/** Where a match is: "at 3" for an empty one, else "1–3". */
export const matchPosition = (index: number, end: number) => (index === end ? `at ${index}` : `${index}–${end}`);
