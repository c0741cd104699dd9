import { contentSecurityPolicy } from './contentSecurityPolicy';

export interface PreviewOptions {
  scripts: boolean;
  dark: boolean;
  remoteImages?: boolean;
  css?: string;
  /** A script of the application's own, run first; only used when scripts run. */
  headScript?: string;
}

/**
 * Turns untrusted HTML into a locked-down document for a sandboxed frame: the content policy
 * comes first in the head so that it governs everything after it, refreshes are removed and
 * links cannot pick their own target.
 */
export function buildPreviewDocument(html: string, { scripts, dark, remoteImages = false, css, headScript }: PreviewOptions): string {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  for (const meta of doc.querySelectorAll('meta[http-equiv]')) {
    if (meta.getAttribute('http-equiv')?.trim().toLowerCase() === 'refresh') meta.remove();
  }
  for (const element of doc.querySelectorAll('a, area, form, base')) element.removeAttribute('target');

  const policy = doc.createElement('meta');
  policy.setAttribute('http-equiv', 'Content-Security-Policy');
  policy.setAttribute('content', contentSecurityPolicy(scripts, remoteImages));
  const charset = doc.createElement('meta');
  charset.setAttribute('charset', 'utf-8');
  const base = doc.createElement('base');
  base.setAttribute('target', '_blank');
  const scheme = doc.createElement('style');
  const tone = dark ? 'dark' : 'light';
  scheme.textContent = `:root{color-scheme:${tone};background:Canvas;color:CanvasText}`;
  const added: Element[] = [policy, charset, base, scheme];
  if (css) {
    const extra = doc.createElement('style');
    extra.textContent = css;
    added.push(extra);
  }
  if (scripts && headScript) {
    const script = doc.createElement('script');
    script.textContent = headScript;
    added.push(script);
  }
  doc.head.prepend(...added);
  return `<!doctype html>\n${doc.documentElement.outerHTML}`;
}
