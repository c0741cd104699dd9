// The node-and-link canvas of Draw mode. The flowchart and the kept positions
// are the truth; the canvas only shows them and reports edits.
import {
  Background,
  BackgroundVariant,
  ConnectionMode,
  Controls,
  ReactFlow,
  NodeChangeset,
  useNodesInitialized,
  useReactFlow,
  type Connection,
  type FinalConnectionState,
} from '@xyflow/react';
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent } from 'react';
import type { Flowchart } from '../mermaidRendererCore';
import type { CanvasColors } from './canvasColors';
import { facingSides, nodeSize, type PlacedBox, type Point } from './geometry';
import { LinkEdge, LinkMarkers, type LinkFlowEdge } from './LinkEdge';
import { ShapeNode, type ShapeFlowNode } from './ShapeNode';

export type Selection = { kind: 'node'; id: string } | { kind: 'edge'; index: number } | null;

const NODE_TYPES = { shape: ShapeNode };
// The canvas reads a bare number as pixels (0.15 rounds to none): the share is given in percent.
const FIT = { padding: '15%', maxZoom: 1.25 } as const;
const EDGE_TYPES = { link: LinkEdge };

export interface FlowCanvasProps {
  chart: Flowchart;
  positions: ReadonlyMap<string, Point>;
  colors: CanvasColors;
  dimmed: boolean;
  selection: Selection;
  onSelect: (selection: Selection) => void;
  onMove: (id: string, point: Point) => void;
  onLink: (from: string, to: string) => void;
  /** A node wanted at a canvas point (centre), linked from `from` when given. */
  onAddAt: (point: Point, from?: string) => void;
  onDelete: (selection: Exclude<Selection, null>) => void;
  /** The centre of the visible area in canvas coordinates, for "Add node". */
  viewCentre: React.RefObject<(() => Point) | null>;
  /** Pans to a node placed outside the visible area. */
  reveal: React.RefObject<((box: PlacedBox) => void) | null>;
}

export function boxesOf(chart: Flowchart, positions: ReadonlyMap<string, Point>): Map<string, PlacedBox> {
  const boxes = new Map<string, PlacedBox>();
  for (const node of chart.nodes) {
    const point = positions.get(node.id) ?? { x: 0, y: 0 };
    boxes.set(node.id, { ...point, ...nodeSize(node.label, node.shape) });
  }
  return boxes;
}

export function FlowCanvas(props: FlowCanvasProps) {
  const { chart, positions, colors, selection, onSelect, onMove, onLink, onAddAt, onDelete } = props;
  const flow = useReactFlow();
  const wrapper = useRef<HTMLDivElement>(null);
  const boxes = useMemo(() => boxesOf(chart, positions), [chart, positions]);

  const shownNodes = useMemo<ShapeFlowNode[]>(
    () =>
      chart.nodes.map((node) => {
        const box = boxes.get(node.id)!;
        return {
          id: node.id,
          type: 'shape',
          position: { x: box.x, y: box.y },
          width: box.width,
          height: box.height,
          selected: selection?.kind === 'node' && selection.id === node.id,
          data: { label: node.label, shape: node.shape, width: box.width, height: box.height, colors },
        };
      }),
    [chart, boxes, colors, selection],
  );
  const [nodes, setNodes] = useState(shownNodes);
  const [previous, setPrevious] = useState(shownNodes);
  if (previous !== shownNodes) {
    setPrevious(shownNodes);
    setNodes(shownNodes);
  }

  const edges = useMemo<LinkFlowEdge[]>(
    () =>
      chart.edges.map((edge, index) => {
        const from = boxes.get(edge.from);
        const to = boxes.get(edge.to);
        const sides = from && to ? facingSides(from, to) : { source: 'right', target: 'left' };
        return {
          id: `link-${index}`,
          source: edge.from,
          target: edge.to,
          sourceHandle: sides.source,
          targetHandle: sides.target,
          type: 'link',
          selected: selection?.kind === 'edge' && selection.index === index,
          data: { label: edge.label, line: edge.line, head: edge.head, both: edge.both, colors },
        };
      }),
    [chart, boxes, colors, selection],
  );

  useEffect(() => {
    props.viewCentre.current = () => {
      const rect = wrapper.current?.getBoundingClientRect();
      if (!rect) return { x: 0, y: 0 };
      return flow.screenToFlowPosition({ x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 });
    };
    props.reveal.current = (box) => {
      const rect = wrapper.current?.getBoundingClientRect();
      if (!rect) return;
      const topLeft = flow.screenToFlowPosition({ x: rect.left, y: rect.top });
      const bottomRight = flow.screenToFlowPosition({ x: rect.right, y: rect.bottom });
      const inside =
        box.x >= topLeft.x && box.y >= topLeft.y && box.x + box.width <= bottomRight.x && box.y + box.height <= bottomRight.y;
      if (!inside) void flow.setCenter(box.x + box.width / 2, box.y + box.height / 2, { zoom: flow.getZoom(), duration: 200 });
    };
  });

  // The first fit waits for the nodes' measured sizes; later edits keep the view.
  const measured = useNodesInitialized();
  const fitted = useRef(false);
  useEffect(() => {
    if (!measured || fitted.current) return;
    fitted.current = true;
    void flow.fitView(FIT);
  }, [measured, flow]);

  const nodesChange = useCallback((changes: NodeChangeset<ShapeFlowNode>) => {
    // Only moves and measurements are the canvas's own; selection and removal go through the flowchart.
    const own = changes.toArray().filter((change) => change.type === 'position' || change.type === 'dimensions');
    if (own.length > 0) setNodes((current) => new NodeChangeset<ShapeFlowNode>(own).applyTo(current));
  }, []);

  const connect = useCallback((connection: Connection) => onLink(connection.source, connection.target), [onLink]);

  const connectEnd = useCallback(
    (event: globalThis.MouseEvent | TouchEvent, state: FinalConnectionState) => {
      if (state.isValid || !state.fromNode) return;
      const target = event.target as Element | null;
      if (!target?.closest('.react-flow__pane')) return;
      const client = 'changedTouches' in event ? event.changedTouches[0] : event;
      onAddAt(flow.screenToFlowPosition({ x: client.clientX, y: client.clientY }), state.fromNode.id);
    },
    [flow, onAddAt],
  );

  const doubleClick = (event: MouseEvent) => {
    if (!(event.target as Element).closest('.react-flow__pane') || (event.target as Element).closest('.react-flow__node')) return;
    onAddAt(flow.screenToFlowPosition({ x: event.clientX, y: event.clientY }));
  };

  const keyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Delete' && event.key !== 'Backspace') return;
    if ((event.target as Element).closest('input, select, textarea')) return;
    if (!selection) return;
    event.preventDefault();
    onDelete(selection);
  };

  return (
    <div
      ref={wrapper}
      className={`flow-canvas${props.dimmed ? ' mermaid-dimmed' : ''}`}
      style={{ background: colors.background }}
      onDoubleClick={doubleClick}
      onKeyDown={keyDown}
    >
      <LinkMarkers color={colors.line} />
      <ReactFlow
        nodes={nodes}
        edges={edges}
        nodeTypes={NODE_TYPES}
        edgeTypes={EDGE_TYPES}
        onNodesChange={nodesChange}
        onNodeDragStop={(_, node) => onMove(node.id, { x: Math.round(node.position.x), y: Math.round(node.position.y) })}
        onNodeClick={(_, node) => onSelect({ kind: 'node', id: node.id })}
        onEdgeClick={(_, edge) => onSelect({ kind: 'edge', index: Number(edge.id.slice('link-'.length)) })}
        onPaneClick={() => onSelect(null)}
        onConnect={connect}
        onConnectEnd={connectEnd}
        connectionMode={ConnectionMode.Loose}
        deleteKeyCode={null}
        zoomOnDoubleClick={false}
        minZoom={0.02}
        fitView
        fitViewOptions={FIT}
        proOptions={{ hideAttribution: true }}
      >
        <Background variant={BackgroundVariant.Dots} gap={20} color={colors.grid} />
        <Controls showInteractive={false} />
      </ReactFlow>
    </div>
  );
}
