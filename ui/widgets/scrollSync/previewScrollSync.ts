/** The scroll geometry of an element or document, and where its offset is set. */
export interface Scrollable {
  scrollTop: number;
  readonly scrollHeight: number;
  readonly clientHeight: number;
}

/** Scroll offset over the scrollable range, clamped to 0..1; 0 when it cannot scroll. */
export function scrollRatio(target: Scrollable): number {
  const range = target.scrollHeight - target.clientHeight;
  if (range <= 0) return 0;
  return Math.min(1, Math.max(0, target.scrollTop / range));
}

export function offsetForRatio(target: Scrollable, ratio: number): number {
  return Math.round(ratio * Math.max(0, target.scrollHeight - target.clientHeight));
}

type Side = 'editor' | 'preview';

/**
 * Keeps two scrollables at the same proportion. Setting one side makes it fire a scroll of
 * its own; that echo is recognised by the offset we set and not passed back.
 */
export class ScrollLink {
  private readonly expected: Record<Side, number | null> = { editor: null, preview: null };

  constructor(
    private readonly editor: () => Scrollable | null,
    private readonly preview: () => Scrollable | null,
  ) {}

  /** Call on every scroll of one side. */
  scrolled(side: Side): void {
    const source = side === 'editor' ? this.editor() : this.preview();
    const other: Side = side === 'editor' ? 'preview' : 'editor';
    const target = other === 'editor' ? this.editor() : this.preview();
    if (!source) return;
    const expected = this.expected[side];
    if (expected !== null) {
      this.expected[side] = null;
      if (Math.abs(source.scrollTop - expected) <= 1) return;
    }
    if (target) this.apply(other, target, scrollRatio(source));
  }

  /** Brings the preview to the editor's proportion (after the preview reloaded). */
  alignPreview(): void {
    const editor = this.editor();
    const preview = this.preview();
    if (editor && preview) this.apply('preview', preview, scrollRatio(editor));
  }

  private apply(side: Side, target: Scrollable, ratio: number): void {
    const before = target.scrollTop;
    target.scrollTop = offsetForRatio(target, ratio);
    if (target.scrollTop !== before) this.expected[side] = target.scrollTop;
  }
}

export interface PreviewScrollSync {
  /** Attach to the editor's scroll event. */
  onEditorScroll: () => void;
  /** Attach to every load event of the preview frame. */
  onFrameLoad: () => void;
  /** Removes the listener on the current preview document. */
  detach: () => void;
}

/**
 * Scroll sync between an editor and a preview frame. The frame's document changes on every
 * load, so its listener moves with it; a document that cannot be reached (another origin)
 * turns the sync off until a later load can be reached.
 */
export function createPreviewScrollSync(
  editor: () => HTMLElement | null,
  frame: () => HTMLIFrameElement | null,
): PreviewScrollSync {
  let previewDocument: Document | null = null;
  const previewScroller = (): Scrollable | null =>
    previewDocument ? (previewDocument.scrollingElement ?? previewDocument.documentElement) : null;
  const link = new ScrollLink(editor, previewScroller);
  const onPreviewScroll = () => link.scrolled('preview');

  const detach = () => {
    previewDocument?.removeEventListener('scroll', onPreviewScroll);
    previewDocument = null;
  };

  return {
    onEditorScroll: () => {
      if (previewDocument) link.scrolled('editor');
    },
    onFrameLoad: () => {
      detach();
      let reached: Document | null;
      try {
        reached = frame()?.contentDocument ?? null;
      } catch {
        reached = null;
      }
      if (!reached) return;
      previewDocument = reached;
      reached.addEventListener('scroll', onPreviewScroll, { passive: true });
      link.alignPreview();
    },
    detach,
  };
}
