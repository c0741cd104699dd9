// Page thumbnails: an image source shows its own bytes; PDF pages are rendered one
// by one at 72 DPI, at most 240 pixels a side, in the background. Removing a source
// stops its rendering and releases its document and images.
import type { PDFDocumentProxy } from 'pdfjs-dist';
import { releaseCanvas } from '../../lib/image/canvas';
import type { PdfRenderer } from './pdfjsLoader';
import { canvasToBlob, renderToCanvas, THUMBNAIL_SIDE } from './renderPage';
import type { Source } from './pageModel';

const key = (sourceId: string, pageIndex: number) => `${sourceId}:${pageIndex}`;

export class Thumbnails {
  private readonly urls = new Map<string, string>();
  private readonly documents = new Map<string, PDFDocumentProxy>();
  private readonly live = new Set<string>();
  private queue: Promise<void> = Promise.resolve();

  private announcing: ReturnType<typeof setTimeout> | null = null;

  /** `onChange` is told when thumbnails arrived, at most every 150 ms. */
  constructor(
    private readonly onChange: () => void,
    private readonly renderer: PdfRenderer,
  ) {}

  // Thumbnails of a long document arrive quickly; the view is told of them in batches.
  private announce(): void {
    this.announcing ??= setTimeout(() => {
      this.announcing = null;
      this.onChange();
    }, 150);
  }

  url(sourceId: string, pageIndex: number): string | undefined {
    return this.urls.get(key(sourceId, pageIndex));
  }

  add(source: Source): void {
    this.live.add(source.id);
    if (source.kind === 'image') {
      this.urls.set(key(source.id, 0), URL.createObjectURL(new Blob([source.bytes as BlobPart], { type: source.mime })));
      this.onChange();
      return;
    }
    this.queue = this.queue.then(() => this.render(source));
  }

  remove(sourceId: string): void {
    this.live.delete(sourceId);
    const doc = this.documents.get(sourceId);
    if (doc) this.renderer.release(doc);
    this.documents.delete(sourceId);
    for (const [name, url] of this.urls) {
      if (name.startsWith(`${sourceId}:`)) {
        URL.revokeObjectURL(url);
        this.urls.delete(name);
      }
    }
  }

  /** Releases everything: the tool closed or was cleared. */
  clear(): void {
    if (this.announcing) clearTimeout(this.announcing);
    this.announcing = null;
    for (const sourceId of [...this.live]) this.remove(sourceId);
    for (const url of this.urls.values()) URL.revokeObjectURL(url);
    this.urls.clear();
  }

  private async render(source: Source): Promise<void> {
    if (!this.live.has(source.id)) return;
    let doc: PDFDocumentProxy;
    try {
      doc = await this.renderer.open(source.bytes);
    } catch (error) {
      console.error(`Failed to open ${source.name} for its thumbnails`, error);
      return;
    }
    this.documents.set(source.id, doc);
    for (let index = 0; index < source.pageCount && this.live.has(source.id); index++) {
      try {
        const canvas = await renderToCanvas(doc, index, 1, THUMBNAIL_SIDE);
        const blob = await canvasToBlob(canvas, 'image/png').finally(() => releaseCanvas(canvas));
        if (!this.live.has(source.id)) break;
        this.urls.set(key(source.id, index), URL.createObjectURL(blob));
        this.announce();
      } catch (error) {
        // A page that cannot be drawn keeps its spinner; the others still come.
        if (this.live.has(source.id)) console.error(`Failed to render page ${index + 1} of ${source.name}`, error);
      }
    }
    // Every thumbnail is drawn (or the source is gone): the document is no longer needed.
    if (this.documents.get(source.id) === doc) this.documents.delete(source.id);
    this.renderer.release(doc);
  }
}
