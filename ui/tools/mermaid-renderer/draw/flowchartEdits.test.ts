import { describe, expect, it } from 'vitest';
import type { Flowchart } from '../mermaidRendererCore';
import { addLinkedNode, deleteEdge, deleteNode, newEdge, newNode, updateEdge } from './flowchartEdits';

const base: Flowchart = {
  keyword: 'flowchart',
  direction: 'TD',
  nodes: [newNode('A', 'rect'), newNode('B', 'round'), newNode('C', 'diamond')],
  edges: [newEdge('A', 'B'), newEdge('B', 'C'), newEdge('C', 'A')],
  preamble: [],
  extra: ['style A fill:#f00'],
};

describe('flowchart edits', () => {
  it('deleting a node removes its links and keeps the rest', () => {
    const next = deleteNode(base, 'B');
    expect(next.nodes.map((n) => n.id)).toEqual(['A', 'C']);
    expect(next.edges).toEqual([newEdge('C', 'A')]);
    expect(next.extra).toEqual(base.extra);
  });

  it('deletes one link by its place', () => {
    expect(deleteEdge(base, 1).edges).toEqual([newEdge('A', 'B'), newEdge('C', 'A')]);
  });

  it('adds a linked node with a solid arrow and no label', () => {
    const next = addLinkedNode(base, 'C', newNode('D', 'rect'));
    expect(next.nodes.at(-1)).toEqual({ id: 'D', label: 'New node', shape: 'rect', className: '' });
    expect(next.edges.at(-1)).toEqual({ from: 'C', to: 'D', label: '', line: 'solid', head: 'arrow', both: false, length: 0 });
  });

  it('a link without a head cannot have both ends', () => {
    const both = updateEdge(base, 0, { both: true });
    expect(both.edges[0].both).toBe(true);
    expect(updateEdge(both, 0, { head: 'none' }).edges[0]).toMatchObject({ head: 'none', both: false });
  });
});
