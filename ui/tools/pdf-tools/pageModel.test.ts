import { expect, it } from 'vitest';
import {
  addSource,
  deletePages,
  EMPTY_MODEL,
  movePage,
  removeSource,
  rotatePages,
  selectPositions,
  toggleSelected,
  usedPages,
  type NewSource,
  type PageModel,
} from './pageModel';

const pdf = (name: string, pageCount: number): NewSource => ({
  name,
  kind: 'pdf',
  bytes: new Uint8Array(),
  mime: 'application/pdf',
  pageCount,
  width: 100,
  height: 100,
  baseRotations: Array<number>(pageCount).fill(0),
});

const order = (model: PageModel) => model.pages.map((page) => `${page.sourceId}/${page.pageIndex}`);
const quarter = (value: number) => ((Math.round(value / 90) * 90) % 360 + 360) % 360;

it('numbers sources and pages from one counter and appends pages in order', () => {
  const model = addSource(addSource(EMPTY_MODEL, pdf('a.pdf', 2)), pdf('b.pdf', 1));
  expect(model.sources.map((source) => source.id)).toEqual(['s1', 's4']);
  expect(model.pages.map((page) => page.id)).toEqual(['p2', 'p3', 'p5']);
  expect(order(movePage(model, 2, 0))).toEqual(['s4/0', 's1/0', 's1/1']);
  expect(order(movePage(model, 0, 2))).toEqual(['s1/1', 's4/0', 's1/0']);
  expect(movePage(model, 0, 3)).toBe(model);
});

it('uses the selected pages in document order, and forgets pages that are gone', () => {
  let model = addSource(addSource(EMPTY_MODEL, pdf('a.pdf', 3)), pdf('b.pdf', 2));
  expect(usedPages(model)).toHaveLength(5);
  model = selectPositions(model, [5, 1]);
  model = movePage(model, 4, 0);
  expect(usedPages(model).map((page) => page.id)).toEqual(['p7', 'p2']);
  model = toggleSelected(model, 'p2');
  expect([...model.selected]).toEqual(['p7']);
  model = removeSource(model, 's5');
  expect(model.selected.size).toBe(0);
  expect(order(model)).toEqual(['s1/0', 's1/1', 's1/2']);
  model = deletePages(selectPositions(model, [2]), new Set(['p3']));
  expect(order(model)).toEqual(['s1/0', 's1/2']);
  expect(model.selected.size).toBe(0);
});

it('turns only the given pages, through the rotation rule', () => {
  const model = addSource(EMPTY_MODEL, pdf('a.pdf', 2));
  const turned = rotatePages(rotatePages(model, new Set(['p2']), -90, quarter), new Set(['p2', 'p3']), 90, quarter);
  expect(turned.pages.map((page) => page.rotation)).toEqual([0, 90]);
});
