import { describe, expect, it } from 'vitest';
import { offsetForRatio, scrollRatio, ScrollLink, type Scrollable } from './previewScrollSync';

/** A scrollable that clamps its offset like a browser and counts scroll events. */
class FakeScroller implements Scrollable {
  private offset = 0;
  constructor(
    readonly scrollHeight: number,
    readonly clientHeight: number,
  ) {}
  get scrollTop() {
    return this.offset;
  }
  set scrollTop(value: number) {
    this.offset = Math.min(Math.max(0, value), Math.max(0, this.scrollHeight - this.clientHeight));
  }
}

describe('scroll ratios', () => {
  it.each([
    ['top', 1000, 200, 0, 0],
    ['middle', 1000, 200, 400, 0.5],
    ['bottom', 1000, 200, 800, 1],
    ['cannot scroll', 200, 200, 0, 0],
    ['content shorter than the view', 100, 200, 0, 0],
  ])('%s', (_name, scrollHeight, clientHeight, offset, ratio) => {
    const scroller = new FakeScroller(scrollHeight, clientHeight);
    scroller.scrollTop = offset;
    expect(scrollRatio(scroller)).toBe(ratio);
  });

  it('applies a ratio as a rounded offset', () => {
    expect(offsetForRatio(new FakeScroller(1000, 700), 1 / 3)).toBe(100);
    expect(offsetForRatio(new FakeScroller(1001, 700), 0.5)).toBe(151);
    expect(offsetForRatio(new FakeScroller(100, 700), 0.5)).toBe(0);
  });
});

describe('ScrollLink', () => {
  const pair = () => {
    const editor = new FakeScroller(1200, 200);
    const preview = new FakeScroller(2200, 200);
    return { editor, preview, link: new ScrollLink(() => editor, () => preview) };
  };

  it('moves the other side to the same proportion, both ways', () => {
    const { editor, preview, link } = pair();
    editor.scrollTop = 250;
    link.scrolled('editor');
    expect(preview.scrollTop).toBe(500);
    link.scrolled('preview'); // the echo of that move
    preview.scrollTop = 1500;
    link.scrolled('preview');
    expect(editor.scrollTop).toBe(750);
  });

  it('does not pass on the echo of its own move, then follows the next real scroll', () => {
    const { editor, preview, link } = pair();
    editor.scrollTop = 500;
    link.scrolled('editor');
    expect(preview.scrollTop).toBe(1000);

    editor.scrollTop = 499; // the editor drifts by a pixel before the preview's echo arrives
    preview.scrollTop = 1001; // the echo, off by a rounding pixel
    link.scrolled('preview');
    expect(editor.scrollTop).toBe(499);

    preview.scrollTop = 1000;
    link.scrolled('preview'); // the memory was used up: this one is real, though close
    expect(editor.scrollTop).toBe(500);
  });

  it('passes on a scroll that lands far from the expected offset', () => {
    const { editor, preview, link } = pair();
    editor.scrollTop = 500;
    link.scrolled('editor');
    preview.scrollTop = 0;
    link.scrolled('preview');
    expect(editor.scrollTop).toBe(0);
  });

  it('remembers nothing when the other side did not move', () => {
    const { editor, preview, link } = pair();
    link.scrolled('editor'); // both at the top already
    preview.scrollTop = 0;
    link.scrolled('preview');
    editor.scrollTop = 100;
    link.scrolled('editor');
    expect(preview.scrollTop).toBe(200);
  });

  it('aligns a freshly loaded preview with the editor', () => {
    const { editor, preview, link } = pair();
    editor.scrollTop = 1000;
    link.alignPreview();
    expect(preview.scrollTop).toBe(2000);
  });
});
