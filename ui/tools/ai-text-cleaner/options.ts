// The cleaner's options, its kinds of change and how each kind is named and counted.
import { countedWord } from '../../lib/countedWord';

export type EmDashStyle = 'spaced' | 'double';

export interface CleanOptions {
  invisible: boolean;
  spaces: boolean;
  quotes: boolean;
  dashes: boolean;
  emDashStyle: EmDashStyle;
  ellipsis: boolean;
  markdown: boolean;
  markdownLists: boolean;
  whitespace: boolean;
  citations: boolean;
}

export const DEFAULT_OPTIONS: CleanOptions = {
  invisible: true,
  spaces: true,
  quotes: true,
  dashes: false,
  emDashStyle: 'spaced',
  ellipsis: true,
  markdown: false,
  markdownLists: false,
  whitespace: true,
  citations: true,
};

export type ChangeKind = 'invisible' | 'spaces' | 'citations' | 'markdown' | 'quotes' | 'dashes' | 'ellipsis' | 'whitespace';

interface KindText {
  kind: ChangeKind;
  name: string;
  singular: string;
  plural: string;
  verb: string;
}

// In the order the steps run and the changes are listed.
export const KINDS: readonly KindText[] = [
  { kind: 'invisible', name: 'Invisible', singular: 'invisible character', plural: 'invisible characters', verb: 'removed' },
  { kind: 'spaces', name: 'Spaces', singular: 'unusual space', plural: 'unusual spaces', verb: 'normalized' },
  { kind: 'citations', name: 'Citations', singular: 'citation marker', plural: 'citation markers', verb: 'removed' },
  { kind: 'markdown', name: 'Markdown', singular: 'Markdown marker', plural: 'Markdown markers', verb: 'removed' },
  { kind: 'quotes', name: 'Quotes', singular: 'quote', plural: 'quotes', verb: 'straightened' },
  { kind: 'dashes', name: 'Dashes', singular: 'dash', plural: 'dashes', verb: 'replaced' },
  { kind: 'ellipsis', name: 'Ellipses', singular: 'ellipsis', plural: 'ellipses', verb: 'expanded' },
  { kind: 'whitespace', name: 'Whitespace', singular: 'line', plural: 'lines', verb: 'trimmed or collapsed' },
];

export function changeLabel(kind: ChangeKind, count: number): string {
  const text = KINDS.find((entry) => entry.kind === kind)!;
  return `${countedWord(count, text.singular, text.plural)} ${text.verb}`;
}
