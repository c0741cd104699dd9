// A layered (dagre) layout of boxes and links, answering each box's rounded
// top-left corner. Links may repeat (a multigraph); a link with a label box gets
// room for it in the middle.
import { Graph, layout } from '@dagrejs/dagre';

export type LayoutDirection = 'TB' | 'BT' | 'LR' | 'RL';

export interface LayoutBox {
  id: string;
  width: number;
  height: number;
}

export interface LayoutLink {
  from: string;
  to: string;
  label?: { width: number; height: number };
}

export interface LayoutOptions {
  direction: LayoutDirection;
  nodeSeparation: number;
  rankSeparation: number;
  margin: number;
}

export type Point = { x: number; y: number };

export function layeredLayout(boxes: readonly LayoutBox[], links: readonly LayoutLink[], options: LayoutOptions) {
  const graph = new Graph({ multigraph: true });
  graph.setGraph({
    rankdir: options.direction,
    nodesep: options.nodeSeparation,
    ranksep: options.rankSeparation,
    marginx: options.margin,
    marginy: options.margin,
  });
  graph.setDefaultEdgeLabel(() => ({}));
  for (const box of boxes) graph.setNode(box.id, { width: box.width, height: box.height });
  links.forEach((link, index) => {
    if (!graph.hasNode(link.from) || !graph.hasNode(link.to)) return;
    const label = link.label ? { width: link.label.width, height: link.label.height, labelpos: 'c' } : {};
    graph.setEdge(link.from, link.to, label, `link${index}`);
  });
  layout(graph);
  const positions = new Map<string, Point>();
  for (const box of boxes) {
    const placed = graph.node(box.id);
    positions.set(box.id, { x: Math.round(placed.x - box.width / 2), y: Math.round(placed.y - box.height / 2) });
  }
  return positions;
}
