// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { buildPreviewDocument } from './buildPreviewDocument';
import { contentSecurityPolicy } from './contentSecurityPolicy';
import { guardedPreviewDocument } from './guardedDocument';
import { checkedSandbox, previewSandbox } from './previewSandbox';

describe('contentSecurityPolicy', () => {
  it.each([
    [false, false, "default-src 'none'; img-src data: blob:; style-src 'unsafe-inline'; font-src data:"],
    [true, false, "default-src 'none'; img-src data: blob:; style-src 'unsafe-inline'; font-src data:; script-src 'unsafe-inline'"],
    [false, true, "default-src 'none'; img-src data: blob: https: http:; style-src 'unsafe-inline'; font-src data:"],
  ])('scripts %s, remote images %s', (scripts, remote, text) => {
    expect(contentSecurityPolicy(scripts, remote)).toBe(text);
  });
});

describe('sandbox values', () => {
  it('admits scripts only when asked', () => {
    expect(previewSandbox(true)).toBe('allow-scripts');
    expect(previewSandbox(false)).toBe('');
  });
  it('refuses scripts together with the same origin', () => {
    expect(checkedSandbox([previewSandbox(false), 'allow-same-origin'])).toBe('allow-same-origin');
    expect(checkedSandbox([previewSandbox(true)])).toBe('allow-scripts');
    expect(() => checkedSandbox([previewSandbox(true), 'allow-same-origin'])).toThrow();
    expect(() => checkedSandbox(['allow-same-origin allow-scripts'])).toThrow();
  });
});

describe('buildPreviewDocument', () => {
  const headOf = (text: string) => new DOMParser().parseFromString(text, 'text/html').head;

  it('puts the policy, charset, base, scheme and extra style first, in order', () => {
    const text = buildPreviewDocument('<title>t</title><p>x', { scripts: false, dark: true, css: 'p{color:red}' });
    expect(text.startsWith('<!doctype html>\n<html>')).toBe(true);
    const head = headOf(text);
    const tags = [...head.children].map((element) => element.tagName.toLowerCase());
    expect(tags).toEqual(['meta', 'meta', 'base', 'style', 'style', 'title']);
    expect(head.children[0].getAttribute('content')).toBe(contentSecurityPolicy(false, false));
    expect(head.children[2].getAttribute('target')).toBe('_blank');
    expect(head.children[3].textContent).toBe(':root{color-scheme:dark;background:Canvas;color:CanvasText}');
    expect(head.children[4].textContent).toBe('p{color:red}');
  });

  it('takes the light scheme, remote images and scripts into its policy', () => {
    const head = headOf(buildPreviewDocument('x', { scripts: true, dark: false, remoteImages: true }));
    expect(head.children[0].getAttribute('content')).toBe(contentSecurityPolicy(true, true));
    expect(head.children[3].textContent).toContain('color-scheme:light');
    expect(head.children).toHaveLength(4);
  });

  it('runs its own head script only when scripts run', () => {
    const scripted = headOf(buildPreviewDocument('<p>x', { scripts: true, dark: false, headScript: 'own()' }));
    expect([...scripted.children].map((element) => element.tagName)).toEqual(['META', 'META', 'BASE', 'STYLE', 'SCRIPT']);
    expect(scripted.children[4].textContent).toBe('own()');
    const still = buildPreviewDocument('<p>x', { scripts: false, dark: false, headScript: 'own()' });
    expect(still).not.toContain('own()');
  });

  it('removes refreshes in any case and every link target', () => {
    const html =
      '<meta http-equiv="REFRESH" content="0;url=https://example.com"><meta http-equiv=" refresh " content="1">' +
      '<meta http-equiv="X-UA-Compatible" content="IE=edge"><a href="https://a" target="_top">a</a>' +
      '<map><area target="_parent"></map><form target="x"></form><base target="_self">';
    const text = buildPreviewDocument(html, { scripts: false, dark: false });
    expect(text.toLowerCase()).not.toContain('refresh');
    expect(text).toContain('X-UA-Compatible');
    expect(text).not.toMatch(/target="_(top|parent|self)"|target="x"/);
    expect(text.match(/target="/g)).toHaveLength(1);
  });
});

describe('guardedPreviewDocument', () => {
  it('holds the scripted preview in an inner frame under a policy that denies frames', () => {
    const inner = buildPreviewDocument('<p title="a&quot;b">x & y</p><script>1</script>', { scripts: true, dark: false });
    const outer = new DOMParser().parseFromString(guardedPreviewDocument(inner), 'text/html');
    const policy = outer.querySelector('meta[http-equiv="Content-Security-Policy"]')?.getAttribute('content') ?? '';
    expect(policy).toBe(contentSecurityPolicy(true, false));
    expect(policy).toMatch(/^default-src 'none'/);
    expect(policy).not.toMatch(/frame-src|child-src/);
    const frames = outer.querySelectorAll('iframe');
    expect(frames).toHaveLength(1);
    expect(frames[0].getAttribute('sandbox')).toBe('allow-scripts');
    expect(frames[0].getAttribute('srcdoc')).toBe(inner);
    expect(outer.querySelectorAll('script')).toHaveLength(0);
  });
});
