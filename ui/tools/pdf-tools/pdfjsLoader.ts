// PDF.js, loaded on first need and shared afterwards; a failed load is tried again on
// the next use. Every document is opened with documentOptions().
import type { PDFDocumentProxy, PDFWorker } from 'pdfjs-dist';
import { loadOnce } from '../../lib/async/loadOnce';
import { documentOptions } from './pdfjsAssets';

type Pdfjs = typeof import('pdfjs-dist');

// One worker for every document, handed to each explicitly: a document's release then
// ends only its own work, never the worker the others use.
const loadPdfjs = loadOnce<{ pdfjs: Pdfjs; worker: PDFWorker }>(() =>
  import('pdfjs-dist').then((pdfjs) => {
    const port = new Worker(new URL('./pdfjsWorker.ts', import.meta.url), { type: 'module' });
    return { pdfjs, worker: pdfjs.PDFWorker.create({ port }) };
  }),
);

/** Opens a document for rendering; the caller releases it with releaseDocument(). */
export async function openForRendering(bytes: Uint8Array): Promise<PDFDocumentProxy> {
  const { pdfjs, worker } = await loadPdfjs();
  // PDF.js takes the buffer over, so it gets a copy and the source keeps its bytes.
  return pdfjs.getDocument({ ...documentOptions(bytes.slice()), worker }).promise;
}

/** Ends the document and its work in PDF.js's worker. */
export function releaseDocument(doc: PDFDocumentProxy): void {
  void doc.loadingTask.destroy();
}
