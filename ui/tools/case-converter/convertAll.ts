// Every result of one input at once: the naming styles, the slugs and the line count,
// run on the page for short inputs and in the view's worker for long ones.
import { slugLines, type SlugOptions } from './slug';
import { contentLines, convertLines, STYLES } from './styles';

export interface CaseInput extends SlugOptions {
  text: string;
  keepAcronyms: boolean;
}

export interface CaseResults {
  /** One text per style, in the order of STYLES. */
  cases: string[];
  slug: string;
  lines: number;
}

export function convertAll({ text, keepAcronyms, ...slug }: CaseInput): CaseResults {
  if (text.trim() === '') return { cases: STYLES.map(() => ''), slug: '', lines: 0 };
  return {
    cases: STYLES.map((style) => convertLines(text, style, keepAcronyms)),
    slug: slugLines(text, slug),
    lines: contentLines(text),
  };
}
