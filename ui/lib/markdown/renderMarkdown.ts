import { marked } from 'marked';

/**
 * The one Markdown configuration of the application: GitHub Flavored Markdown, where a line
 * break inside a paragraph stays a space. Its output is not sanitised.
 */
export function renderMarkdown(markdown: string): string {
  return marked.parse(markdown, { gfm: true, breaks: false, async: false });
}
