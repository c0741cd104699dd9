// PDF.js, loaded on first need and shared afterwards; a failed load is tried again on
// the next use. Every document is opened with documentOptions().
import type { PDFDocumentProxy } from 'pdfjs-dist';
import { documentOptions } from './pdfjsAssets';

type Pdfjs = typeof import('pdfjs-dist');

let loading: Promise<Pdfjs> | null = null;

function loadPdfjs(): Promise<Pdfjs> {
  loading ??= import('pdfjs-dist')
    .then((pdfjs) => {
      pdfjs.GlobalWorkerOptions.workerPort = new Worker(new URL('./pdfjsWorker.ts', import.meta.url), { type: 'module' });
      return pdfjs;
    })
    .catch((error: unknown) => {
      loading = null;
      throw error;
    });
  return loading;
}

/** Opens a document for rendering; the caller releases it with releaseDocument(). */
export async function openForRendering(bytes: Uint8Array): Promise<PDFDocumentProxy> {
  const pdfjs = await loadPdfjs();
  // PDF.js takes the buffer over, so it gets a copy and the source keeps its bytes.
  return pdfjs.getDocument(documentOptions(bytes.slice())).promise;
}

/** Ends the document and its work in PDF.js's worker. */
export function releaseDocument(doc: PDFDocumentProxy): void {
  void doc.loadingTask.destroy();
}
