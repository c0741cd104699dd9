import type { FaqItem } from '../../widgets';

export const MARKDOWN_FAQ: readonly FaqItem[] = [
  {
    q: 'Which Markdown syntax works?',
    a: 'CommonMark with GitHub Flavored Markdown: headings, lists, links, images, code blocks, tables, task lists, strikethrough, and autolinks.',
  },
  {
    q: 'Can I use HTML?',
    a: 'Yes. Inline tags such as <kbd> and <sub>, and blocks such as <details> and <p align="center">, render as on GitHub. Scripts, event handlers, forms, frames, and <style> tags are removed. The preview runs in a sandbox, so the document cannot change the app.',
  },
  {
    q: 'Why are images from the web missing?',
    a: 'Remote images can track when you open a document, so the preview blocks them. Select Load images to show them for this document. Images in data: URLs always show.',
  },
  {
    q: 'What does Copy HTML copy?',
    a: 'The HTML of the document after the tool removes unsafe parts, without the preview styles.',
  },
];
