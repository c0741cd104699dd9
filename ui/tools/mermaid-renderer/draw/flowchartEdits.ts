// Draw mode's edits as pure changes of a flowchart; the view writes the result back as text.
import type { Direction, FlowEdge, Flowchart, FlowNode, ShapeId } from '../mermaidRendererCore';

export const NEW_NODE_LABEL = 'New node';

export const newNode = (id: string, shape: ShapeId): FlowNode => ({ id, label: NEW_NODE_LABEL, shape, className: '' });

export const newEdge = (from: string, to: string): FlowEdge => ({
  from,
  to,
  label: '',
  line: 'solid',
  head: 'arrow',
  both: false,
  length: 0,
});

export const addNode = (chart: Flowchart, node: FlowNode): Flowchart => ({ ...chart, nodes: [...chart.nodes, node] });

export const addEdge = (chart: Flowchart, edge: FlowEdge): Flowchart => ({ ...chart, edges: [...chart.edges, edge] });

export const addLinkedNode = (chart: Flowchart, from: string, node: FlowNode): Flowchart =>
  addEdge(addNode(chart, node), newEdge(from, node.id));

export const deleteNode = (chart: Flowchart, id: string): Flowchart => ({
  ...chart,
  nodes: chart.nodes.filter((node) => node.id !== id),
  edges: chart.edges.filter((edge) => edge.from !== id && edge.to !== id),
});

export const deleteEdge = (chart: Flowchart, index: number): Flowchart => ({
  ...chart,
  edges: chart.edges.filter((_, at) => at !== index),
});

export const updateNode = (chart: Flowchart, id: string, change: Partial<Pick<FlowNode, 'label' | 'shape'>>): Flowchart => ({
  ...chart,
  nodes: chart.nodes.map((node) => (node.id === id ? { ...node, ...change } : node)),
});

export const updateEdge = (
  chart: Flowchart,
  index: number,
  change: Partial<Pick<FlowEdge, 'label' | 'line' | 'head' | 'both'>>,
): Flowchart => ({
  ...chart,
  edges: chart.edges.map((edge, at) => {
    if (at !== index) return edge;
    const next = { ...edge, ...change };
    return next.head === 'none' ? { ...next, both: false } : next;
  }),
});

export const setDirection = (chart: Flowchart, direction: Direction): Flowchart => ({ ...chart, direction });
