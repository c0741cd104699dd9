// Build step for the entry page, so that its first paint waits for nothing but the page:
// the colour tokens and the frame's base layout go into the page as one <style>, and the
// bundle's style sheets stop blocking the paint (media="print" until main.tsx has seen them
// load, see whenStylesLoaded). The check pages in ui/dev are left as they are.
import { readFileSync } from 'node:fs';
import { transformWithEsbuild, type Plugin } from 'vite';

/** Marks each style sheet link as deferred: fetched at once, applied when the code turns it on. */
export function deferStyleSheets(html: string): string {
  return html.replace(/<link\b([^>]*\brel="stylesheet"[^>]*)>/g, (link, attributes: string) => {
    if (/\bmedia=/.test(attributes)) return link;
    const open = attributes.trimEnd();
    return `<link${open.endsWith('/') ? open.slice(0, -1).trimEnd() : open} media="print" data-deferred>`;
  });
}

/** Where the entry page takes its inline styles: ahead of every style sheet, as they were. */
export const INLINE_STYLES_MARKER = '<!-- frame styles -->';

export function inlineFrameStyles(html: string, css: string): string {
  if (!html.includes(INLINE_STYLES_MARKER)) throw new Error(`The entry page has no ${INLINE_STYLES_MARKER} marker`);
  return deferStyleSheets(html.replace(INLINE_STYLES_MARKER, () => `<style>\n${css}</style>`));
}

export function frameFirst(entryPage: string, inlineStyles: readonly string[]): Plugin {
  return {
    name: 'brambix-frame-first',
    transformIndexHtml: {
      order: 'post',
      async handler(html, context) {
        if (context.filename !== entryPage) return html;
        const css = inlineStyles.map((path) => readFileSync(path, 'utf8')).join('\n');
        // Minified as the bundle's sheets are: the page is part of the first load's budget.
        const { code } = await transformWithEsbuild(css, 'frame.css', { minify: true });
        return inlineFrameStyles(html, code);
      },
    },
  };
}
