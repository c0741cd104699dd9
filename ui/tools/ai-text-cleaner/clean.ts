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

interface Step {
  kind: ChangeKind;
  run: (input: string) => Counted;
}

function enabledSteps(options: CleanOptions, extraCitations: { count: number }): Step[] {
  const steps: [ChangeKind, boolean, (input: string) => Counted][] = [
    ['invisible', options.invisible, removeInvisible],
    ['spaces', options.spaces, normalizeSpaces],
    ['citations', options.citations, removeCitations],
    ['markdown', options.markdown, (input) => removeMarkdown(input, options.markdownLists, options.citations, extraCitations)],
    ['quotes', options.quotes, straightenQuotes],
    ['dashes', options.dashes, (input) => replaceDashes(input, options.emDashStyle)],
    ['ellipsis', options.ellipsis, expandEllipses],
    ['whitespace', options.whitespace, tidyWhitespace],
  ];
  return steps.filter(([, enabled]) => enabled).map(([kind, , run]) => ({ kind, run }));
}

// Later steps can uncover what an earlier one would have removed: "[1]…" looks like an
// index until the ellipsis becomes "...", and an em dash at a line start becomes a list
// marker, and a selector kept after "*" is stray once "**" is gone. Only the removing
// steps can change anything after the first pass, and each of their passes shortens the
// text, so they are repeated until one changes nothing.
const REPEATED: ReadonlySet<ChangeKind> = new Set(['invisible', 'citations', 'markdown', 'whitespace']);
const MAX_PASSES = 8;

export function clean(text: string, options: CleanOptions): CleanResult {
  const counts = new Map<ChangeKind, number>();
  const extraCitations = { count: 0 };
  const steps = enabledSteps(options, extraCitations);
  let current = text;
  const pass = (chosen: Step[]) => {
    let changed = 0;
    for (const step of chosen) {
      const before = extraCitations.count;
      const result = step.run(current);
      current = result.text;
      counts.set(step.kind, (counts.get(step.kind) ?? 0) + result.count);
      changed += result.count + extraCitations.count - before;
    }
    return changed;
  };

  pass(steps);
  const removing = steps.filter((step) => REPEATED.has(step.kind));
  for (let round = 1; round < MAX_PASSES && pass(removing) > 0; round++);
  counts.set('citations', (counts.get('citations') ?? 0) + extraCitations.count);

  const changes = KINDS.flatMap(({ kind }) => {
    const count = counts.get(kind) ?? 0;
    return count > 0 ? [{ kind, count, label: changeLabel(kind, count) }] : [];
  });
  return { output: current, changes, total: changes.reduce((sum, change) => sum + change.count, 0) };
}
