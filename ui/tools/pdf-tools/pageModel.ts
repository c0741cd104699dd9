// The new document: its sources, its pages in order and the selection. Pure steps;
// the view keeps one PageModel in state and replaces it with each step's result.

export type SourceKind = 'pdf' | 'image';

export interface Source {
  id: string;
  name: string;
  kind: SourceKind;
  bytes: Uint8Array;
  mime: 'application/pdf' | 'image/png' | 'image/jpeg';
  pageCount: number;
  /** First-page size of a PDF in points; an image's size in pixels. */
  width: number;
  height: number;
  /** Per page: its own rotation, normalised. */
  baseRotations: number[];
}

export type NewSource = Omit<Source, 'id'>;

export interface PageEntry {
  id: string;
  sourceId: string;
  pageIndex: number;
  /** Turns made in the tool, normalised. */
  rotation: number;
}

export interface PageModel {
  sources: Source[];
  pages: PageEntry[];
  selected: ReadonlySet<string>;
  /** One counter for sources ("s1") and pages ("p2"). */
  nextId: number;
}

export const EMPTY_MODEL: PageModel = { sources: [], pages: [], selected: new Set(), nextId: 1 };

/** Appends the source and one page per source page, unrotated. */
export function addSource(model: PageModel, source: NewSource): PageModel {
  let next = model.nextId;
  const id = `s${next++}`;
  const pages = Array.from({ length: source.pageCount }, (_, pageIndex) => ({ id: `p${next++}`, sourceId: id, pageIndex, rotation: 0 }));
  return { ...model, sources: [...model.sources, { ...source, id }], pages: [...model.pages, ...pages], nextId: next };
}

export function removeSource(model: PageModel, sourceId: string): PageModel {
  const pages = model.pages.filter((page) => page.sourceId !== sourceId);
  return { ...model, sources: model.sources.filter((source) => source.id !== sourceId), pages, selected: keepExisting(model.selected, pages) };
}

export function clearModel(model: PageModel): PageModel {
  return { ...EMPTY_MODEL, nextId: model.nextId };
}

/** Moves the page at `from` to position `to` (both 0-based), the others closing up. */
export function movePage(model: PageModel, from: number, to: number): PageModel {
  if (from === to || from < 0 || to < 0 || from >= model.pages.length || to >= model.pages.length) return model;
  const pages = [...model.pages];
  const [moved] = pages.splice(from, 1);
  pages.splice(to, 0, moved);
  return { ...model, pages };
}

/** Turns the pages by `degrees`; `normalise` is the core's rotation rule. */
export function rotatePages(model: PageModel, ids: ReadonlySet<string>, degrees: number, normalise: (degrees: number) => number): PageModel {
  return { ...model, pages: model.pages.map((page) => (ids.has(page.id) ? { ...page, rotation: normalise(page.rotation + degrees) } : page)) };
}

export function deletePages(model: PageModel, ids: ReadonlySet<string>): PageModel {
  const pages = model.pages.filter((page) => !ids.has(page.id));
  return { ...model, pages, selected: keepExisting(model.selected, pages) };
}

export function toggleSelected(model: PageModel, id: string): PageModel {
  const selected = new Set(model.selected);
  if (!selected.delete(id)) selected.add(id);
  return { ...model, selected };
}

/** Selects the pages at the 1-based positions of the Pages pane. */
export function selectPositions(model: PageModel, positions: readonly number[]): PageModel {
  return { ...model, selected: new Set(positions.map((position) => model.pages[position - 1]?.id).filter((id) => id !== undefined)) };
}

export function setSelection(model: PageModel, ids: Iterable<string>): PageModel {
  return { ...model, selected: new Set(ids) };
}

/** The pages an action uses: the selected ones in document order, or all of them. */
export function usedPages(model: PageModel): PageEntry[] {
  return model.selected.size > 0 ? model.pages.filter((page) => model.selected.has(page.id)) : model.pages;
}

export function sourceOf(model: PageModel, page: PageEntry): Source | undefined {
  return model.sources.find((source) => source.id === page.sourceId);
}

function keepExisting(selected: ReadonlySet<string>, pages: readonly PageEntry[]): ReadonlySet<string> {
  const ids = new Set(pages.map((page) => page.id));
  return new Set([...selected].filter((id) => ids.has(id)));
}
