// Where Draw mode puts nodes: their sizes, the auto-layout, keeping the positions
// the user arranged when the text changes, and a free spot for a new node.
import { layeredLayout, type Point } from '../../../lib/diagram/layeredLayout';
import type { Direction, Flowchart, FlowNode, ShapeId } from '../mermaidRendererCore';

export type { Point };
export interface Size {
  width: number;
  height: number;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function nodeSize(label: string, shape: ShapeId): Size {
  const longest = Math.max(1, ...label.split(/<br\s*\/?>|\n/i).map((line) => line.length));
  const width = clamp(longest * 7.5 + 32, 80, 260);
  if (shape === 'circle') {
    const side = Math.max(width, 80);
    return { width: side, height: side };
  }
  if (shape === 'diamond') return { width: width + 40, height: 80 };
  return { width, height: 44 };
}

const sizeOf = (node: FlowNode) => nodeSize(node.label, node.shape);

export function layoutPositions(chart: Flowchart): Map<string, Point> {
  return layeredLayout(
    chart.nodes.map((node) => ({ id: node.id, ...sizeOf(node) })),
    chart.edges.map((edge) => ({
      from: edge.from,
      to: edge.to,
      label: edge.label.trim() === '' ? undefined : { width: edge.label.length * 7 + 16, height: 22 },
    })),
    {
      direction: chart.direction === 'TD' ? 'TB' : chart.direction,
      nodeSeparation: 50,
      rankSeparation: 60,
      margin: 20,
    },
  );
}

const OFFSETS: Record<Direction, Point> = {
  TB: { x: 0, y: 110 },
  TD: { x: 0, y: 110 },
  BT: { x: 0, y: -110 },
  LR: { x: 220, y: 0 },
  RL: { x: -220, y: 0 },
};

/** Known positions stay; new nodes go next to a linked node, else where the auto-layout puts them. */
export function keepPositions(chart: Flowchart, known: ReadonlyMap<string, Point>): Map<string, Point> {
  const placed = new Map<string, Point>();
  for (const node of chart.nodes) {
    const point = known.get(node.id);
    if (point) placed.set(node.id, point);
  }
  if (placed.size === chart.nodes.length) return placed;
  if (placed.size === 0) return layoutPositions(chart);
  const offset = OFFSETS[chart.direction];
  const sideways = chart.direction === 'LR' || chart.direction === 'RL';
  const step = sideways ? { x: 0, y: 80 } : { x: 180, y: 0 };
  let auto: Map<string, Point> | null = null;
  const crowded = (point: Point) =>
    [...placed.values()].some((other) => Math.abs(other.x - point.x) < 120 && Math.abs(other.y - point.y) < 60);
  for (const node of chart.nodes) {
    if (placed.has(node.id)) continue;
    const before = chart.edges.find((edge) => edge.to === node.id && placed.has(edge.from));
    const after = chart.edges.find((edge) => edge.from === node.id && placed.has(edge.to));
    let point: Point;
    if (before) {
      const from = placed.get(before.from)!;
      point = { x: from.x + offset.x, y: from.y + offset.y };
    } else if (after) {
      const to = placed.get(after.to)!;
      point = { x: to.x - offset.x, y: to.y - offset.y };
    } else {
      auto ??= layoutPositions(chart);
      point = auto.get(node.id) ?? { x: 0, y: 0 };
    }
    for (let moves = 0; moves < 20 && crowded(point); moves++) point = { x: point.x + step.x, y: point.y + step.y };
    placed.set(node.id, point);
  }
  return placed;
}

export interface PlacedBox extends Point, Size {}

const MARGIN = 16;
const overlaps = (a: PlacedBox, b: PlacedBox) =>
  a.x < b.x + b.width + MARGIN &&
  b.x < a.x + a.width + MARGIN &&
  a.y < b.y + b.height + MARGIN &&
  b.y < a.y + a.height + MARGIN;

// Grid offsets within ±40 steps of 20 pixels, nearest first.
const CANDIDATES: Point[] = (() => {
  const points: Point[] = [];
  for (let dx = -40; dx <= 40; dx++) for (let dy = -40; dy <= 40; dy++) points.push({ x: dx * 20, y: dy * 20 });
  return points.sort((a, b) => a.x * a.x + a.y * a.y - (b.x * b.x + b.y * b.y));
})();

/** The top-left corner for a new node centred at `centre`, moved to the nearest free grid point if needed. */
export function placeNewNode(centre: Point, size: Size, others: readonly PlacedBox[]): Point {
  const start = { x: Math.round(centre.x - size.width / 2), y: Math.round(centre.y - size.height / 2) };
  for (const offset of CANDIDATES) {
    const box = { x: start.x + offset.x, y: start.y + offset.y, ...size };
    if (!others.some((other) => overlaps(box, other))) return { x: box.x, y: box.y };
  }
  return start;
}

/** The first unused capital letter, then N1, N2, … */
export function nextNodeId(used: ReadonlySet<string>): string {
  for (let code = 65; code <= 90; code++) {
    const id = String.fromCharCode(code);
    if (!used.has(id)) return id;
  }
  for (let n = 1; ; n++) if (!used.has(`N${n}`)) return `N${n}`;
}

export interface Side {
  source: 'left' | 'right' | 'top' | 'bottom';
  target: 'left' | 'right' | 'top' | 'bottom';
}

/** The sides of two boxes that face each other along the axis where they are further apart. */
export function facingSides(from: PlacedBox, to: PlacedBox): Side {
  const dx = to.x + to.width / 2 - (from.x + from.width / 2);
  const dy = to.y + to.height / 2 - (from.y + from.height / 2);
  if (Math.abs(dx) >= Math.abs(dy)) return dx >= 0 ? { source: 'right', target: 'left' } : { source: 'left', target: 'right' };
  return dy >= 0 ? { source: 'bottom', target: 'top' } : { source: 'top', target: 'bottom' };
}
