// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { createPreviewScrollSync } from './previewScrollSync';

/** Gives an element fixed scroll geometry, since the test document lays nothing out. */
function withGeometry<T extends Element>(element: T, scrollHeight: number, clientHeight: number): T {
  let offset = 0;
  Object.defineProperties(element, {
    scrollHeight: { configurable: true, get: () => scrollHeight },
    clientHeight: { configurable: true, get: () => clientHeight },
    scrollTop: {
      configurable: true,
      get: () => offset,
      set: (value: number) => {
        offset = Math.min(Math.max(0, value), scrollHeight - clientHeight);
      },
    },
  });
  return element;
}

function previewDocument(): Document {
  const doc = document.implementation.createHTMLDocument('preview');
  withGeometry(doc.scrollingElement ?? doc.documentElement, 1200, 200);
  return doc;
}

afterEach(() => document.body.replaceChildren());

describe('createPreviewScrollSync', () => {
  it('follows each newly loaded preview document and lets go of the old one', () => {
    const editor = withGeometry(document.createElement('div'), 600, 100);
    let current = previewDocument();
    const frame = { get contentDocument() { return current; } } as unknown as HTMLIFrameElement;
    const sync = createPreviewScrollSync(() => editor, () => frame);

    editor.scrollTop = 250;
    sync.onFrameLoad();
    const first = current;
    expect((first.scrollingElement ?? first.documentElement).scrollTop).toBe(500);

    current = previewDocument();
    sync.onFrameLoad();
    expect((current.scrollingElement ?? current.documentElement).scrollTop).toBe(500);

    // A scroll of the old document no longer moves the editor; one of the new document does.
    (first.scrollingElement ?? first.documentElement).scrollTop = 0;
    first.dispatchEvent(new Event('scroll'));
    expect(editor.scrollTop).toBe(250);
    (current.scrollingElement ?? current.documentElement).scrollTop = 1000;
    current.dispatchEvent(new Event('scroll'));
    expect(editor.scrollTop).toBe(500);
  });

  it('turns itself off when the preview document cannot be reached', () => {
    const editor = withGeometry(document.createElement('div'), 600, 100);
    const reachable = previewDocument();
    let blocked = false;
    const frame = {
      get contentDocument() {
        if (blocked) throw new DOMException('Blocked a frame with another origin.', 'SecurityError');
        return reachable;
      },
    } as unknown as HTMLIFrameElement;
    const sync = createPreviewScrollSync(() => editor, () => frame);
    sync.onFrameLoad();

    blocked = true;
    expect(() => sync.onFrameLoad()).not.toThrow();
    editor.scrollTop = 300;
    sync.onEditorScroll();
    expect((reachable.scrollingElement ?? reachable.documentElement).scrollTop).toBe(0);
  });
});
