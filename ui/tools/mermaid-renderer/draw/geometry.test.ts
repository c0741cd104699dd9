import { describe, expect, it } from 'vitest';
import type { Flowchart, FlowNode } from '../mermaidRendererCore';
import { newEdge } from './flowchartEdits';
import { facingSides, keepPositions, layoutPositions, nextNodeId, nodeSize, placeNewNode } from './geometry';

const node = (id: string, label = id): FlowNode => ({ id, label, shape: 'rect', className: '' });
const chart = (direction: Flowchart['direction'], ids: string[], links: [string, string][]): Flowchart => ({
  keyword: 'flowchart',
  direction,
  nodes: ids.map((id) => node(id)),
  edges: links.map(([from, to]) => newEdge(from, to)),
  preamble: [],
  extra: [],
});

describe('nodeSize', () => {
  it.each([
    ['A', 'rect', 80, 44],
    ['A label of twenty-eight char', 'rect', 242, 44],
    ['x'.repeat(60), 'rect', 260, 44],
    ['short<br>a much longer line', 'round', 167, 44],
    ['A', 'circle', 80, 80],
    ['Twelve chars', 'circle', 122, 122],
    ['A', 'diamond', 120, 80],
  ] as const)('%s as %s', (label, shape, width, height) => {
    expect(nodeSize(label, shape)).toEqual({ width, height });
  });
});

describe('layoutPositions', () => {
  it('places a top-down chain in ranks and a left-right one in columns', () => {
    const down = layoutPositions(chart('TD', ['A', 'B'], [['A', 'B']]));
    expect(down.get('A')!.y).toBeLessThan(down.get('B')!.y);
    expect(down.get('A')!.x).toBe(down.get('B')!.x);
    expect(down.get('A')).toEqual({ x: 20, y: 20 });
    const across = layoutPositions(chart('LR', ['A', 'B'], [['A', 'B']]));
    expect(across.get('A')!.x).toBeLessThan(across.get('B')!.x);
  });
});

describe('keepPositions', () => {
  it('keeps known positions and puts a new node after its predecessor, stepping past crowded spots', () => {
    const known = new Map([
      ['A', { x: 0, y: 0 }],
      ['C', { x: 0, y: 110 }],
    ]);
    const placed = keepPositions(chart('TD', ['A', 'B', 'C'], [['A', 'B']]), known);
    expect(placed.get('A')).toEqual({ x: 0, y: 0 });
    expect(placed.get('B')).toEqual({ x: 180, y: 110 });
  });

  it.each([
    ['LR', { x: 220, y: 0 }],
    ['RL', { x: -220, y: 0 }],
    ['BT', { x: 0, y: -110 }],
  ] as const)('offsets by direction %s', (direction, expected) => {
    const placed = keepPositions(chart(direction, ['A', 'B'], [['A', 'B']]), new Map([['A', { x: 0, y: 0 }]]));
    expect(placed.get('B')).toEqual(expected);
  });

  it('puts a node before its successor when it has no placed predecessor', () => {
    const placed = keepPositions(chart('TD', ['A', 'B'], [['B', 'A']]), new Map([['A', { x: 0, y: 300 }]]));
    expect(placed.get('B')).toEqual({ x: 0, y: 190 });
  });

  it('lays everything out when nothing is known', () => {
    const c = chart('TD', ['A', 'B'], [['A', 'B']]);
    expect(keepPositions(c, new Map())).toEqual(layoutPositions(c));
  });
});

describe('placeNewNode', () => {
  const size = { width: 80, height: 44 };
  it('centres the node on a free point', () => {
    expect(placeNewNode({ x: 100, y: 100 }, size, [])).toEqual({ x: 60, y: 78 });
  });
  it('moves to the nearest free grid point when it would overlap', () => {
    const other = { x: 60, y: 78, width: 80, height: 44 };
    const point = placeNewNode({ x: 100, y: 100 }, size, [other]);
    // 44 high plus the 16-pixel margin: three grid steps up is the nearest free point.
    expect(point).toEqual({ x: 60, y: 18 });
  });
});

describe('nextNodeId', () => {
  it.each([
    [[], 'A'],
    [['A', 'B', 'D'], 'C'],
    [[...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'], 'N1'],
    [[...'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'N1', 'N3'], 'N2'],
  ])('%j', (used, expected) => {
    expect(nextNodeId(new Set(used))).toBe(expected);
  });
});

describe('facingSides', () => {
  const box = (x: number, y: number) => ({ x, y, width: 80, height: 44 });
  it.each([
    [box(300, 10), { source: 'right', target: 'left' }],
    [box(-300, 10), { source: 'left', target: 'right' }],
    [box(10, 300), { source: 'bottom', target: 'top' }],
    [box(10, -300), { source: 'top', target: 'bottom' }],
  ])('%j', (to, expected) => {
    expect(facingSides(box(0, 0), to)).toEqual(expected);
  });
});
