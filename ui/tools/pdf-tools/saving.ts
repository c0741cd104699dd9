// The three ways to save: one PDF, one PDF per page in a ZIP, or the pages as images.
// Each answers the name of the file it saved, or null when the user cancelled.
import { saveBlob } from '../../bridge/saveBlob';
import { releaseCanvas } from '../../lib/image/canvas';
import { zipFiles } from '../../lib/zip';
import type { PdfBuilder } from './buildJob';
import { buildPlan, outputNames } from './buildPlan';
import { usedPages, type PageModel } from './pageModel';
import type { PdfRenderer } from './pdfjsLoader';
import type { ImagePageSize, PdfToolsCore } from './pdfToolsCore';
import { NO_PAGES_TO_SAVE } from './pdfStructure';
import { canvasToBlob, renderToCanvas } from './renderPage';

export type ImageFormat = 'png' | 'jpeg';

export interface SaveSettings {
  imagePageSize: ImagePageSize;
  format: ImageFormat;
  dpi: 72 | 150 | 300;
}

const IMAGE_QUALITY = 0.9;

async function save(bytes: Uint8Array, name: string, type: string): Promise<string | null> {
  return (await saveBlob(new Blob([bytes as BlobPart], { type }), name)) ? name : null;
}

// One file saved as it is under `single`, several numbered in an uncompressed ZIP.
function saveOneOrZip(files: Uint8Array[], type: string, single: string, numbered: { base: string; extension: string; zip: string }, core: PdfToolsCore) {
  if (files.length === 1) return save(files[0], single, type);
  const names = core.numberedNames(numbered.base, files.length, numbered.extension);
  const zip = zipFiles(
    files.map((bytes, index) => ({ name: names[index], bytes })),
    { store: true },
  );
  return save(zip, numbered.zip, 'application/zip');
}

function prepare(model: PageModel, settings: SaveSettings, core: PdfToolsCore) {
  const pages = usedPages(model);
  if (pages.length === 0) throw new Error(NO_PAGES_TO_SAVE);
  return { plan: buildPlan(model, pages, settings.imagePageSize, core), names: outputNames(model, pages, core), count: pages.length };
}

export async function savePdf(model: PageModel, settings: SaveSettings, core: PdfToolsCore, builder: PdfBuilder) {
  const { plan, names } = prepare(model, settings, core);
  return save(await builder.build(plan), names.pdf, 'application/pdf');
}

export async function splitPages(model: PageModel, settings: SaveSettings, core: PdfToolsCore, builder: PdfBuilder) {
  const { plan, names } = prepare(model, settings, core);
  const files = await builder.buildEachPage(plan);
  return saveOneOrZip(files, 'application/pdf', `${names.base}-01.pdf`, { base: names.base, extension: 'pdf', zip: `${names.base}-pages.zip` }, core);
}

export async function saveImages(model: PageModel, settings: SaveSettings, core: PdfToolsCore, builder: PdfBuilder, renderer: PdfRenderer) {
  const { plan, names, count } = prepare(model, settings, core);
  const doc = await renderer.open(await builder.build(plan));
  const extension = settings.format === 'png' ? 'png' : 'jpg';
  const type = `image/${settings.format}`;
  const images: Uint8Array[] = [];
  try {
    for (let index = 0; index < count; index++) {
      const canvas = await renderToCanvas(doc, index, settings.dpi / 72);
      const blob = await canvasToBlob(canvas, type, IMAGE_QUALITY).finally(() => releaseCanvas(canvas));
      images.push(new Uint8Array(await blob.arrayBuffer()));
    }
  } finally {
    renderer.release(doc);
  }
  return saveOneOrZip(images, type, `${names.base}.${extension}`, { base: names.base, extension, zip: `${names.base}-images.zip` }, core);
}
