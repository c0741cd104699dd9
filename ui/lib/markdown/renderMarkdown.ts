import { marked } from 'marked';

/**
 * The one Markdown configuration of the application: GitHub Flavored Markdown, where a line
 * break inside a paragraph stays a space. Its output is not sanitised.
 */
const OPTIONS = { gfm: true, breaks: false, async: false } as const;

export function renderMarkdown(markdown: string): string {
  return marked.parse(markdown, OPTIONS);
}

/**
 * The same rendering, one string per top-level block (empty ones left out): joined they are
 * `renderMarkdown`'s text, and a change to one block leaves the others' strings as they were.
 */
export function renderMarkdownBlocks(markdown: string): string[] {
  const tokens = marked.lexer(markdown, OPTIONS);
  const blocks: string[] = [];
  for (const token of tokens) {
    const html = marked.parser([token], OPTIONS);
    if (html !== '') blocks.push(html);
  }
  return blocks;
}
