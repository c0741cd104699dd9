// Table boxes, reference routing and end marks, shared by the canvas and the SVG
// writer; the layered layout of tables that have no position yet.
import { layeredLayout } from '../../../lib/diagram/layeredLayout';
import type { Point, Positions } from './layoutComment';
import { isMany, type Cardinality, type SchemaModel, type SchemaRef, type SchemaTable } from './schemaModel';

export const HEADER = 36;
export const ROW = 28;
export const STUB = 24;
export const DOT_INSET = 4;

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

export const tableTitle = (table: Pick<SchemaTable, 'schema' | 'name'>) => (table.schema ? `${table.schema}.${table.name}` : table.name);

export function tableSize(table: SchemaTable): { width: number; height: number } {
  const title = tableTitle(table).length * 7.4 + 40;
  const widest = Math.max(0, ...table.columns.map((column) => column.name.length + column.type.length)) * 7.4 + 76;
  const width = Math.round(Math.min(420, Math.max(180, Math.max(title, widest))));
  return { width, height: HEADER + Math.max(1, table.columns.length) * ROW };
}

export const rowAnchorY = (box: Box, index: number) => box.y + HEADER + Math.max(0, index) * ROW + ROW / 2;

export function boxOf(table: SchemaTable, positions: Positions): Box {
  const point = positions.get(table.id) ?? { x: 0, y: 0 };
  return { ...point, ...tableSize(table) };
}

export type Side = 'left' | 'right';

export interface Route {
  from: Point & { side: Side };
  to: Point & { side: Side };
  path: string;
}

function sides(from: Box, to: Box): [Side, Side] {
  if (from.x + from.width < to.x) return ['right', 'left'];
  if (to.x + to.width < from.x) return ['left', 'right'];
  return from.x + from.width / 2 <= to.x + to.width / 2 ? ['left', 'left'] : ['right', 'right'];
}

const outward = (side: Side) => (side === 'right' ? 1 : -1);

/** The path between two endpoint rows; `inset` moves the anchors inward (the canvas's dots). */
export function routeRef(from: Box, fromRow: number, to: Box, toRow: number, inset = 0): Route {
  const [fromSide, toSide] = sides(from, to);
  const anchor = (box: Box, side: Side, row: number) => ({
    x: side === 'right' ? box.x + box.width - inset : box.x + inset,
    y: rowAnchorY(box, row),
    side,
  });
  const a = anchor(from, fromSide, fromRow);
  const b = anchor(to, toSide, toRow);
  const p1 = { x: a.x + outward(fromSide) * STUB, y: a.y };
  const p2 = { x: b.x + outward(toSide) * STUB, y: b.y };
  const reach = Math.max(40, Math.abs(p2.x - p1.x) / 2);
  const c1 = { x: p1.x + outward(fromSide) * reach, y: p1.y };
  const c2 = { x: p2.x + outward(toSide) * reach, y: p2.y };
  const path = `M ${a.x} ${a.y} L ${p1.x} ${p1.y} C ${c1.x} ${c1.y} ${c2.x} ${c2.y} ${p2.x} ${p2.y} L ${b.x} ${b.y}`;
  return { from: a, to: b, path };
}

export type Mark = { kind: 'line'; x1: number; y1: number; x2: number; y2: number } | { kind: 'circle'; cx: number; cy: number; r: number };

/** The end mark of one cardinality at an anchor, drawn outward along the stub. */
export function endMark(anchor: Point & { side: Side }, cardinality: Cardinality): Mark[] {
  const d = outward(anchor.side);
  const { x, y } = anchor;
  const bar = (at: number): Mark => ({ kind: 'line', x1: x + d * at, y1: y - 6, x2: x + d * at, y2: y + 6 });
  const circle = (at: number): Mark => ({ kind: 'circle', cx: x + d * at, cy: y, r: 3.5 });
  const foot: Mark[] = [
    { kind: 'line', x1: x, y1: y - 7, x2: x + d * 12, y2: y },
    { kind: 'line', x1: x, y1: y + 7, x2: x + d * 12, y2: y },
  ];
  switch (cardinality) {
    case 'one':
      return [bar(8), bar(13)];
    case 'zero-or-one':
      return [bar(8), circle(16)];
    case 'many':
      return [...foot, bar(16)];
    case 'zero-or-many':
      return [...foot, circle(18)];
  }
}

export const rowOf = (table: SchemaTable, columns: readonly string[]) =>
  Math.max(0, table.columns.findIndex((column) => column.name === columns[0]));

/** The route of a reference whose two tables are present, else null. */
export function refRoute(model: SchemaModel, ref: SchemaRef, positions: Positions, inset = 0): Route | null {
  const from = model.tables.find((table) => table.id === ref.from.table);
  const to = model.tables.find((table) => table.id === ref.to.table);
  if (!from || !to) return null;
  return routeRef(boxOf(from, positions), rowOf(from, ref.from.columns), boxOf(to, positions), rowOf(to, ref.to.columns), inset);
}

/** A left-to-right layered layout of some tables, linked by the references among them. */
export function layoutTables(model: SchemaModel, tables: readonly SchemaTable[]): Map<string, Point> {
  const ids = new Set(tables.map((table) => table.id));
  const links = model.refs
    .filter((ref) => ref.from.table !== ref.to.table && ids.has(ref.from.table) && ids.has(ref.to.table))
    .map((ref) => (isMany(ref.from.cardinality) ? { from: ref.to.table, to: ref.from.table } : { from: ref.from.table, to: ref.to.table }));
  const boxes = tables.map((table) => ({ id: table.id, ...tableSize(table) }));
  return layeredLayout(boxes, links, { direction: 'LR', nodeSeparation: 40, rankSeparation: 80, margin: 0 });
}

/**
 * Positions for every table: kept ones stay, vanished ones go; tables without one
 * are laid out as a block 80 pixels right of the right-most placed table.
 */
export function placeMissing(model: SchemaModel, positions: Positions): Map<string, Point> {
  const placed = new Map<string, Point>();
  for (const table of model.tables) {
    const point = positions.get(table.id);
    if (point) placed.set(table.id, point);
  }
  const missing = model.tables.filter((table) => !placed.has(table.id));
  if (missing.length === 0) return placed;
  const laid = layoutTables(model, missing);
  if (placed.size === 0) return laid;
  let right = -Infinity;
  let top = Infinity;
  for (const table of model.tables) {
    const point = placed.get(table.id);
    if (!point) continue;
    right = Math.max(right, point.x + tableSize(table).width);
    top = Math.min(top, point.y);
  }
  const left = Math.min(...[...laid.values()].map((point) => point.x));
  const high = Math.min(...[...laid.values()].map((point) => point.y));
  for (const [id, point] of laid) placed.set(id, { x: point.x - left + right + 80, y: point.y - high + top });
  return placed;
}
