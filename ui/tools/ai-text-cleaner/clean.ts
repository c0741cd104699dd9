// The cleaner: eight steps in a fixed order, each on the previous one's output.
import { mapProseLines } from './codeLines';
import { removeCitationsFromLine } from './citations';
import type { Counted } from './counted';
import { removeInvisible } from './invisible';
import { removeMarkdownFromLine } from './markdown';
import { changeLabel, KINDS, type ChangeKind, type CleanOptions } from './options';
import { expandEllipses, normalizeSpaces, replaceDashes, straightenQuotes } from './typography';
import { tidyWhitespace } from './whitespace';

export interface Change {
  kind: ChangeKind;
  count: number;
  label: string;
}

export interface CleanResult {
  output: string;
  changes: Change[];
  total: number;
}

// Removing Markdown can uncover more (a citation after a link that became plain text,
// a heading mark under a quote mark); a changed line is cleaned again until it stays
// the same, so that cleaning clean text changes nothing. Each round shortens the line;
// the cap bounds the work on a line made of thousands of nested marks.
const MAX_ROUNDS = 32;

function removeCitations(text: string): Counted {
  const counter = { count: 0 };
  const out = mapProseLines(text, (line) => removeCitationsFromLine(line, counter));
  return { text: out, count: counter.count };
}

function removeMarkdown(text: string, lists: boolean, citations: boolean, citationCounter: { count: number }): Counted {
  const counter = { count: 0 };
  const out = mapProseLines(text, (line) => {
    let current = line;
    for (let round = 0; round < MAX_ROUNDS; round++) {
      const before = counter.count;
      const stripped = removeMarkdownFromLine(current, lists, counter);
      if (counter.count === before) break;
      current = citations ? removeCitationsFromLine(stripped, citationCounter) : stripped;
    }
    return current;
  });
  return { text: out, count: counter.count };
}

export function clean(text: string, options: CleanOptions): CleanResult {
  const counts = new Map<ChangeKind, number>();
  let current = text;
  const run = (kind: ChangeKind, enabled: boolean, step: (input: string) => Counted) => {
    if (!enabled) return;
    const result = step(current);
    current = result.text;
    counts.set(kind, (counts.get(kind) ?? 0) + result.count);
  };

  run('invisible', options.invisible, removeInvisible);
  run('spaces', options.spaces, normalizeSpaces);
  run('citations', options.citations, removeCitations);
  const extraCitations = { count: 0 };
  run('markdown', options.markdown, (input) => removeMarkdown(input, options.markdownLists, options.citations, extraCitations));
  counts.set('citations', (counts.get('citations') ?? 0) + extraCitations.count);
  run('quotes', options.quotes, straightenQuotes);
  run('dashes', options.dashes, (input) => replaceDashes(input, options.emDashStyle));
  run('ellipsis', options.ellipsis, expandEllipses);
  run('whitespace', options.whitespace, tidyWhitespace);

  const changes = KINDS.flatMap(({ kind }) => {
    const count = counts.get(kind) ?? 0;
    return count > 0 ? [{ kind, count, label: changeLabel(kind, count) }] : [];
  });
  return { output: current, changes, total: changes.reduce((sum, change) => sum + change.count, 0) };
}
