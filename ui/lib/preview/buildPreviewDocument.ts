import { contentSecurityPolicy } from './contentSecurityPolicy';
import { escapeAttribute } from './escapeAttribute';

export interface PreviewOptions {
  scripts: boolean;
  dark: boolean;
  remoteImages?: boolean;
  css?: string;
  /** A script of the application's own, run first; only used when scripts run. */
  headScript?: string;
}

/**
 * What every preview document's head starts with: the content policy first, so that it
 * governs everything after it, then the character set, a base target that sends links out
 * of the frame, the colour scheme, the caller's styles and (with scripts) its own script.
 * The styles and the script are the application's own text, never the previewed one.
 */
function previewHead({ scripts, dark, remoteImages = false, css, headScript }: PreviewOptions): string {
  const tone = dark ? 'dark' : 'light';
  return (
    `<meta http-equiv="Content-Security-Policy" content="${escapeAttribute(contentSecurityPolicy(scripts, remoteImages))}">` +
    '<meta charset="utf-8"><base target="_blank">' +
    `<style>:root{color-scheme:${tone};background:Canvas;color:CanvasText}</style>` +
    (css ? `<style>${css}</style>` : '') +
    (scripts && headScript ? `<script>${headScript}</script>` : '')
  );
}

/**
 * Turns untrusted HTML into a locked-down document for a sandboxed frame: the content policy
 * comes first in the head so that it governs everything after it, refreshes are removed and
 * links cannot pick their own target.
 */
export function buildPreviewDocument(html: string, options: PreviewOptions): string {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  for (const meta of doc.querySelectorAll('meta[http-equiv]')) {
    if (meta.getAttribute('http-equiv')?.trim().toLowerCase() === 'refresh') meta.remove();
  }
  for (const element of doc.querySelectorAll('a, area, form, base')) element.removeAttribute('target');
  doc.head.insertAdjacentHTML('afterbegin', previewHead(options));
  return `<!doctype html>\n${doc.documentElement.outerHTML}`;
}

/**
 * The same document around a body that a sanitiser has already serialised (no refresh, base,
 * form or link target left in it), without parsing it a second time: on a long text that
 * parse costs as much as the sanitising.
 */
export function buildSanitizedPreviewDocument(body: string, options: PreviewOptions): string {
  return `<!doctype html>\n<html><head>${previewHead(options)}</head><body>${body}</body></html>`;
}
