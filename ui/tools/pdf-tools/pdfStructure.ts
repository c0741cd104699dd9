// Reading and writing PDF structure with pdf-lib: opening a source with the tool's
// own messages, and assembling the new document from a plan of pages. Used on the
// page when files are added and in the build worker when saving.
import { degrees, PDFDocument, type PDFImage } from 'pdf-lib';
import type { ImagePlacement } from './pdfToolsCore';

export const NOT_A_PDF = 'This file is not a PDF. A PDF starts with %PDF.';
export const PASSWORD_PROTECTED = 'This PDF is protected with a password. Remove the password in a PDF reader first.';
export const PAGE_TREE_DAMAGED = 'The PDF could not be read. Its page tree is damaged.';
export const NO_PAGES = 'This PDF has no pages.';
export const SOURCE_REMOVED = 'A page refers to a file that was removed.';
export const NO_PAGES_TO_SAVE = 'There are no pages to save.';

/** Whether "%PDF-" appears in the first 1024 bytes, read as Latin-1. */
export function hasPdfSignature(bytes: Uint8Array): boolean {
  const head = bytes.subarray(0, 1024);
  for (let at = 0; at + 5 <= head.length; at++) {
    if (head[at] === 0x25 && head[at + 1] === 0x50 && head[at + 2] === 0x44 && head[at + 3] === 0x46 && head[at + 4] === 0x2d) {
      return true;
    }
  }
  return false;
}

/** Opens a PDF for reading or copying pages; throws an Error with the message to show. */
export async function openPdf(bytes: Uint8Array): Promise<PDFDocument> {
  if (!hasPdfSignature(bytes)) throw new Error(NOT_A_PDF);
  let doc: PDFDocument;
  try {
    doc = await PDFDocument.load(bytes, { ignoreEncryption: true, updateMetadata: false });
  } catch (error) {
    throw new Error(`The PDF could not be read: ${error instanceof Error ? error.message : String(error)}`, { cause: error });
  }
  if (doc.isEncrypted) throw new Error(PASSWORD_PROTECTED);
  let count: number;
  try {
    count = doc.getPages().length;
  } catch {
    throw new Error(PAGE_TREE_DAMAGED);
  }
  if (count === 0) throw new Error(NO_PAGES);
  return doc;
}

export interface PdfFacts {
  pageCount: number;
  width: number;
  height: number;
  /** Each page's own /Rotate value, as stored (normalised by the caller). */
  rotations: number[];
}

export async function readPdfFacts(bytes: Uint8Array): Promise<PdfFacts> {
  const pages = (await openPdf(bytes)).getPages();
  const { width, height } = pages[0].getSize();
  return { pageCount: pages.length, width, height, rotations: pages.map((page) => page.getRotation().angle) };
}

export interface PlanSource {
  kind: 'pdf' | 'image';
  mime: string;
  bytes: Uint8Array;
}

export type PlanPage =
  | { sourceId: string; kind: 'pdf'; pageIndex: number; rotation: number }
  | { sourceId: string; kind: 'image'; rotation: number; placement: ImagePlacement };

/** Everything a build needs, with rotations and image placements already worked out. */
export interface BuildPlan {
  sources: Record<string, PlanSource>;
  pages: PlanPage[];
}

// Sources opened and images embedded once per build, however many pages use them.
class BuildSources {
  private readonly opened = new Map<string, Promise<PDFDocument>>();
  private readonly embedded = new Map<PDFDocument, Map<string, Promise<PDFImage>>>();

  constructor(private readonly sources: Record<string, PlanSource>) {}

  source(id: string): PlanSource {
    const source = this.sources[id];
    if (!source) throw new Error(SOURCE_REMOVED);
    return source;
  }

  pdf(id: string): Promise<PDFDocument> {
    let doc = this.opened.get(id);
    if (!doc) {
      doc = openPdf(this.source(id).bytes);
      this.opened.set(id, doc);
    }
    return doc;
  }

  image(out: PDFDocument, id: string): Promise<PDFImage> {
    let images = this.embedded.get(out);
    if (!images) this.embedded.set(out, (images = new Map()));
    let image = images.get(id);
    if (!image) {
      const { mime, bytes } = this.source(id);
      image = mime === 'image/png' ? out.embedPng(bytes) : out.embedJpg(bytes);
      images.set(id, image);
    }
    return image;
  }
}

// A document of the pages, in order. Consecutive pages of one PDF are copied in one
// call, so that they share their resources.
async function assemble(pages: readonly PlanPage[], sources: BuildSources): Promise<PDFDocument> {
  if (pages.length === 0) throw new Error(NO_PAGES_TO_SAVE);
  // No metadata: nothing of the sources' titles, authors or producers comes along.
  const out = await PDFDocument.create({ updateMetadata: false });
  for (let at = 0; at < pages.length; ) {
    const page = pages[at];
    if (page.kind === 'pdf') {
      const doc = await sources.pdf(page.sourceId);
      const run: Extract<PlanPage, { kind: 'pdf' }>[] = [];
      while (at < pages.length) {
        const next = pages[at];
        if (next.kind !== 'pdf' || next.sourceId !== page.sourceId) break;
        run.push(next);
        at++;
      }
      const copies = await out.copyPages(
        doc,
        run.map((entry) => entry.pageIndex),
      );
      copies.forEach((copy, index) => {
        copy.setRotation(degrees(run[index].rotation));
        out.addPage(copy);
      });
      continue;
    }
    const image = await sources.image(out, page.sourceId);
    const { pageWidth, pageHeight, x, y, width, height } = page.placement;
    const added = out.addPage([pageWidth, pageHeight]);
    added.drawImage(image, { x, y, width, height });
    added.setRotation(degrees(page.rotation));
    at++;
  }
  return out;
}

/** The new document's bytes: the pages in order, and no metadata from any source. */
export async function buildPdf(plan: BuildPlan): Promise<Uint8Array> {
  return (await assemble(plan.pages, new BuildSources(plan.sources))).save();
}

/** One single-page document per page of the plan, each source opened once. */
export async function buildEachPage(plan: BuildPlan): Promise<Uint8Array[]> {
  if (plan.pages.length === 0) throw new Error(NO_PAGES_TO_SAVE);
  const sources = new BuildSources(plan.sources);
  const files: Uint8Array[] = [];
  for (const page of plan.pages) files.push(await (await assemble([page], sources)).save());
  return files;
}
