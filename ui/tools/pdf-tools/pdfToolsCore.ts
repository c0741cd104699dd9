// PDF Tools' typed calls into the core (core/tools/pdf-tools/bindings.cpp): the
// selection language, rotations, image placement, file names and JPEG orientation.
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreArgument } from '../../lib/core/coreModule';
import type { Core } from '../../lib/core/loadCore';

export type SelectionResult = { ok: true; positions: number[] } | { ok: false; message: string };

/** Image page sizes in the order of the core's ImagePageSize. */
export const IMAGE_PAGE_SIZES = ['image', 'a4', 'letter'] as const;
export type ImagePageSize = (typeof IMAGE_PAGE_SIZES)[number];

export interface ImagePlacement {
  pageWidth: number;
  pageHeight: number;
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface OutputNaming {
  /** The name of the one source the used pages come from (ignored when there are several). */
  onlySourceName: string;
  usedSourceCount: number;
  pagesSelected: boolean;
  loadedSourceCount: number;
  usedPagesFromPdf: boolean;
}

function copied(bytes: Uint8Array): ArrayBuffer {
  return bytes.slice().buffer;
}

function bytesOf(core: Core, name: string, ...args: CoreArgument[]) {
  const result = core.call(name, ...args);
  if (!result.ok) return result;
  if (typeof result.value === 'string') throw new Error(`Failed to read bytes from ${name}`);
  return { ok: true as const, value: result.value };
}

export const pdfToolsCore = defineFacade(
  'PDF Tools',
  ['pdfToolsSelect', 'pdfToolsRotation', 'pdfToolsPlaceImage', 'pdfToolsOutputNames', 'pdfToolsNumberedNames', 'pdfToolsOrientation'],
  (core) => ({
    /** The positions (1-based, ascending) a Select text picks among `pageCount` pages. */
    select(text: string, pageCount: number): SelectionResult {
      const result = bytesOf(core, 'pdfToolsSelect', text, pageCount);
      if (!result.ok) return { ok: false, message: inputError(result.error).message };
      return { ok: true, positions: Array.from(new Int32Array(copied(result.value))) };
    },
    /** 0, 90, 180 or 270: the nearest quarter turn, halves upward. */
    rotation(degrees: number): number {
      return core.callNumber('pdfToolsRotation', degrees);
    },
    placeImage(pixelWidth: number, pixelHeight: number, size: ImagePageSize): ImagePlacement {
      const result = bytesOf(core, 'pdfToolsPlaceImage', pixelWidth, pixelHeight, IMAGE_PAGE_SIZES.indexOf(size));
      if (!result.ok) throw inputError(result.error);
      const [pageWidth, pageHeight, x, y, width, height] = new Float64Array(copied(result.value));
      return { pageWidth, pageHeight, x, y, width, height };
    },
    /** The base name of every saved file, and Save PDF's file name. */
    outputNames(naming: OutputNaming): { base: string; pdf: string } {
      const result = core.callText(
        'pdfToolsOutputNames',
        naming.onlySourceName,
        naming.usedSourceCount,
        naming.pagesSelected ? 1 : 0,
        naming.loadedSourceCount,
        naming.usedPagesFromPdf ? 1 : 0,
      );
      if (!result.ok) throw inputError(result.error);
      return JSON.parse(result.value) as { base: string; pdf: string };
    },
    numberedNames(base: string, count: number, extension: string): string[] {
      const result = core.callText('pdfToolsNumberedNames', `${base}\n${extension}`, count);
      if (!result.ok) throw inputError(result.error);
      return JSON.parse(result.value) as string[];
    },
    /** A JPEG's EXIF orientation, 1 (upright) to 8. */
    orientation(bytes: Uint8Array): number {
      return core.callNumber('pdfToolsOrientation', bytes);
    },
  }),
);

export type PdfToolsCore = ReturnType<typeof pdfToolsCore>;
