// One PDF page onto a canvas, on white, at a scale kept within the tool's size limits.
import type { PDFDocumentProxy } from 'pdfjs-dist';

export const MAX_SIDE = 16000;
export const MAX_PIXELS = 120_000_000;
export const THUMBNAIL_SIDE = 240;
export const IMAGE_FAILED = 'The page could not be turned into an image.';

// Whole pixels covering a length; the tolerance keeps 1650.0000000002 at 1650.
const pixels = (length: number) => Math.ceil(length - 1e-6);

/** The scale that keeps a page of `width` × `height` points within the side and area limits. */
export function limitedScale(width: number, height: number, wanted: number, maxSide = MAX_SIDE, maxPixels = MAX_PIXELS): number {
  let scale = Math.min(wanted, maxSide / width, maxSide / height);
  const area = pixels(width * scale) * pixels(height * scale);
  if (area > maxPixels) scale *= Math.sqrt(maxPixels / area);
  // Rounding up the sides can still pass the limits by a pixel: step down until it fits.
  while (pixels(width * scale) * pixels(height * scale) > maxPixels || pixels(Math.max(width, height) * scale) > maxSide) {
    scale *= 0.999;
  }
  return scale;
}

export async function renderToCanvas(doc: PDFDocumentProxy, pageIndex: number, wantedScale: number, maxSide = MAX_SIDE): Promise<HTMLCanvasElement> {
  const page = await doc.getPage(pageIndex + 1);
  try {
    const natural = page.getViewport({ scale: 1 });
    const viewport = page.getViewport({ scale: limitedScale(natural.width, natural.height, wantedScale, maxSide) });
    const canvas = document.createElement('canvas');
    canvas.width = pixels(viewport.width);
    canvas.height = pixels(viewport.height);
    const context = canvas.getContext('2d');
    if (!context) throw new Error(IMAGE_FAILED);
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    await page.render({ canvas, canvasContext: context, viewport, background: '#ffffff' }).promise;
    return canvas;
  } finally {
    page.cleanup();
  }
}

export function canvasToBlob(canvas: HTMLCanvasElement, type: string, quality?: number): Promise<Blob> {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(IMAGE_FAILED))), type, quality);
  });
}
