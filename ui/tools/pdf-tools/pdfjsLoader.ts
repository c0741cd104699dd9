// PDF.js, loaded on first need and shared afterwards; a failed load is tried again on
// the next use. Every document is opened with documentOptions().
import type { PDFDocumentProxy, PDFWorker } from 'pdfjs-dist';
import { loadOnce } from '../../lib/async/loadOnce';
import { documentOptions } from './pdfjsAssets';

const loadPdfjs = loadOnce(() => import('pdfjs-dist'));
const startPort = () => new Worker(new URL('./pdfjsWorker.ts', import.meta.url), { type: 'module' });

/**
 * The view's rendering: one PDF.js worker for all its documents, started with the first
 * and ended with the view. Each document is handed the worker explicitly, so a document's
 * release ends only its own work, never the worker the others use.
 */
export class PdfRenderer {
  private port: Worker | null = null;
  private worker: PDFWorker | null = null;
  // Bumped by end(): a document still loading the library then is not opened.
  private generation = 0;

  /** Opens a document for rendering; the caller releases it with release(). */
  async open(bytes: Uint8Array): Promise<PDFDocumentProxy> {
    const generation = this.generation;
    const pdfjs = await loadPdfjs();
    if (generation !== this.generation) throw new Error('The view closed');
    if (!this.worker) {
      this.port = startPort();
      this.worker = pdfjs.PDFWorker.create({ port: this.port });
    }
    // PDF.js takes the buffer over, so it gets a copy and the source keeps its bytes.
    return pdfjs.getDocument({ ...documentOptions(bytes.slice()), worker: this.worker }).promise;
  }

  /** Ends the document and its work in PDF.js's worker. */
  release(doc: PDFDocumentProxy): void {
    void doc.loadingTask.destroy();
  }

  /** Ends the worker (PDF.js leaves a worker it was handed running); a later open starts a new one. */
  end(): void {
    this.generation++;
    this.worker?.destroy();
    this.port?.terminate();
    this.worker = null;
    this.port = null;
  }
}
