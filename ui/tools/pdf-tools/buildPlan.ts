// From the page model to what a save needs: the build plan (rotations and image
// placements worked out by the core) and the names of the files.
import { SOURCE_REMOVED, type BuildPlan, type PlanPage } from './pdfStructure';
import { sourceOf, type PageEntry, type PageModel } from './pageModel';
import type { ImagePageSize, PdfToolsCore } from './pdfToolsCore';

export function buildPlan(model: PageModel, pages: readonly PageEntry[], imagePageSize: ImagePageSize, core: PdfToolsCore): BuildPlan {
  const plan: BuildPlan = { sources: {}, pages: [] };
  for (const page of pages) {
    const source = sourceOf(model, page);
    if (!source) throw new Error(SOURCE_REMOVED);
    plan.sources[source.id] ??= { kind: source.kind, mime: source.mime, bytes: source.bytes };
    const planned: PlanPage =
      source.kind === 'pdf'
        ? { sourceId: source.id, kind: 'pdf', pageIndex: page.pageIndex, rotation: core.rotation(source.baseRotations[page.pageIndex] + page.rotation) }
        : { sourceId: source.id, kind: 'image', rotation: page.rotation, placement: core.placeImage(source.width, source.height, imagePageSize) };
    plan.pages.push(planned);
  }
  return plan;
}

/** The base name of an action's files and Save PDF's file name. */
export function outputNames(model: PageModel, pages: readonly PageEntry[], core: PdfToolsCore): { base: string; pdf: string } {
  const used = [...new Set(pages.map((page) => page.sourceId))];
  const only = model.sources.find((source) => source.id === used[0]);
  return core.outputNames({
    onlySourceName: only?.name ?? '',
    usedSourceCount: used.length,
    pagesSelected: model.selected.size > 0,
    loadedSourceCount: model.sources.length,
    usedPagesFromPdf: only?.kind === 'pdf',
  });
}
