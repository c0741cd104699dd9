import { degrees, PDFDocument, PDFName, PDFDict } from 'pdf-lib';
import { describe, expect, it } from 'vitest';
import {
  buildEachPage,
  buildPdf,
  NO_PAGES,
  NO_PAGES_TO_SAVE,
  NOT_A_PDF,
  openPdf,
  PASSWORD_PROTECTED,
  readPdfFacts,
  SOURCE_REMOVED,
  type BuildPlan,
} from './pdfStructure';

// A PDF with metadata and `count` pages of growing widths; `rotations` sets /Rotate per page.
async function samplePdf(count: number, rotations: number[] = []): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  doc.setTitle('Secret title');
  doc.setAuthor('Someone');
  doc.setProducer('Some producer');
  doc.setCreator('Some creator');
  doc.setKeywords(['private']);
  for (let i = 0; i < count; i++) {
    const page = doc.addPage([200 + i, 300]);
    page.setRotation(degrees(rotations[i] ?? 0));
  }
  return doc.save();
}

// A 2 × 1 red PNG.
const PNG = Uint8Array.from(
  atob('iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAEElEQVR4nGP4z8DAwMDAAAAJ/gEBqM2ZygAAAABJRU5ErkJggg=='),
  (c) => c.charCodeAt(0),
);

describe('openPdf', () => {
  it('finds the signature anywhere in the first 1024 bytes, and only there', async () => {
    const pdf = await samplePdf(1);
    const padded = new Uint8Array(1000 + pdf.length);
    padded.set(pdf, 1000);
    await expect(readPdfFacts(padded)).resolves.toMatchObject({ pageCount: 1 });
    const late = new Uint8Array(1020 + pdf.length);
    late.set(pdf, 1020);
    await expect(openPdf(late)).rejects.toThrow(NOT_A_PDF);
  });

  it('refuses protected, empty and unreadable documents with their messages', async () => {
    const protectedDoc = await PDFDocument.load(await samplePdf(1));
    protectedDoc.context.trailerInfo.Encrypt = protectedDoc.context.obj({ Filter: 'Standard' });
    await expect(openPdf(await protectedDoc.save())).rejects.toThrow(PASSWORD_PROTECTED);
    await expect(openPdf(await (await PDFDocument.create()).save({ addDefaultPage: false }))).rejects.toThrow(NO_PAGES);
    await expect(openPdf(new TextEncoder().encode('%PDF-1.7 nothing else'))).rejects.toThrow(/^The PDF could not be read/);
  });

  it('reports the page count, the first page size and each page rotation', async () => {
    await expect(readPdfFacts(await samplePdf(3, [0, 90, 270]))).resolves.toEqual({ pageCount: 3, width: 200, height: 300, rotations: [0, 90, 270] });
  });
});

describe('buildPdf', () => {
  it('copies pages in the planned order with their rotations, places images, and carries no metadata', async () => {
    const plan: BuildPlan = {
      sources: {
        s1: { kind: 'pdf', mime: 'application/pdf', bytes: await samplePdf(3, [90]) },
        s2: { kind: 'image', mime: 'image/png', bytes: PNG },
      },
      pages: [
        { sourceId: 's1', kind: 'pdf', pageIndex: 2, rotation: 0 },
        { sourceId: 's2', kind: 'image', rotation: 90, placement: { pageWidth: 595.28, pageHeight: 841.89, x: 10, y: 20, width: 30, height: 15 } },
        { sourceId: 's1', kind: 'pdf', pageIndex: 0, rotation: 180 },
      ],
    };
    const out = await PDFDocument.load(await buildPdf(plan), { updateMetadata: false });
    const pages = out.getPages();
    expect(pages.map((page) => page.getWidth())).toEqual([202, 595.28, 200]);
    expect(pages.map((page) => page.getRotation().angle)).toEqual([0, 90, 180]);
    expect(out.getTitle()).toBeUndefined();
    expect(out.getAuthor()).toBeUndefined();
    expect(out.getProducer()).toBeUndefined();
    expect(out.getCreator()).toBeUndefined();
    expect(out.getKeywords()).toBeUndefined();
    const xObjects = pages[1].node.Resources()?.lookup(PDFName.of('XObject'), PDFDict);
    expect(xObjects?.keys()).toHaveLength(1);
  });

  it('writes one document per page, and names the missing source or the empty plan', async () => {
    const bytes = await samplePdf(2);
    const files = await buildEachPage({
      sources: { s1: { kind: 'pdf', mime: 'application/pdf', bytes } },
      pages: [
        { sourceId: 's1', kind: 'pdf', pageIndex: 1, rotation: 0 },
        { sourceId: 's1', kind: 'pdf', pageIndex: 0, rotation: 0 },
      ],
    });
    const widths = await Promise.all(files.map(async (file) => (await PDFDocument.load(file)).getPages().map((page) => page.getWidth())));
    expect(widths).toEqual([[201], [200]]);
    await expect(buildPdf({ sources: {}, pages: [] })).rejects.toThrow(NO_PAGES_TO_SAVE);
    await expect(buildPdf({ sources: {}, pages: [{ sourceId: 's9', kind: 'pdf', pageIndex: 0, rotation: 0 }] })).rejects.toThrow(SOURCE_REMOVED);
  });
});
