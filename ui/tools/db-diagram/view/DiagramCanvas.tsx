// The tables and references on the node-graph canvas. The DBML text and the
// positions are the truth: the canvas shows them and reports moves and edits.
import {
  Background,
  BackgroundVariant,
  ConnectionMode,
  Controls,
  MiniMap,
  NodeChangeset,
  ReactFlow,
  useNodesInitialized,
  useReactFlow,
  type Connection,
} from '@xyflow/react';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { DOT_INSET, endMark, routeRef, rowOf, tableSize, type Box } from '../model/geometry';
import type { Point, Positions } from '../model/layoutComment';
import { isForeignKey, type SchemaModel } from '../model/schemaModel';
import { RefEdge, type RefFlowEdge } from './RefEdge';
import { handleId, rowOfHandle, TableNode, type TableFlowNode } from './TableNode';
import type { DiagramColors } from './themes';

export type Selection =
  | { kind: 'table'; table: string }
  | { kind: 'column'; table: string; column: string }
  | { kind: 'ref'; index: number }
  | null;

const NODE_TYPES = { table: TableNode };
const EDGE_TYPES = { ref: RefEdge };
// A tenth of the pane around the tables. The canvas reads a bare number as pixels (0.1 rounds to
// none), so the share is given in percent.
const FIT = { padding: '10%' } as const;

export interface DiagramCanvasProps {
  model: SchemaModel;
  positions: Positions;
  colors: DiagramColors;
  dimmed: boolean;
  selection: Selection;
  onSelect: (selection: Selection) => void;
  onMove: (id: string, point: Point) => void;
  onConnect: (from: { table: string; column: string }, to: { table: string; column: string }) => void;
  /** A table to bring into view (a new one). */
  focus: string | null;
}

export function DiagramCanvas(props: DiagramCanvasProps) {
  const { model, positions, colors, selection, onSelect, onMove, onConnect, focus } = props;
  const flow = useReactFlow();
  const wrapper = useRef<HTMLDivElement>(null);

  const shownNodes = useMemo<TableFlowNode[]>(
    () =>
      model.tables.map((table) => {
        const point = positions.get(table.id) ?? { x: 0, y: 0 };
        const size = tableSize(table);
        const foreignKeys = new Set(table.columns.filter((column) => isForeignKey(model, table.id, column)).map((column) => column.name));
        return {
          id: table.id,
          type: 'table',
          position: point,
          width: size.width,
          height: size.height,
          selected: selection?.kind === 'table' && selection.table === table.id,
          data: {
            table,
            foreignKeys,
            width: size.width,
            colors,
            selectedColumn: selection?.kind === 'column' && selection.table === table.id ? selection.column : null,
          },
        };
      }),
    [model, positions, colors, selection],
  );
  const [nodes, setNodes] = useState(shownNodes);
  const [previous, setPrevious] = useState(shownNodes);
  if (previous !== shownNodes) {
    setPrevious(shownNodes);
    setNodes(shownNodes);
  }

  // Edges follow the nodes as they are dragged, so they are worked out from the canvas's own nodes.
  const edges = useMemo<RefFlowEdge[]>(() => {
    const boxes = new Map<string, Box>();
    for (const node of nodes) boxes.set(node.id, { ...node.position, width: node.data.width, height: node.height ?? 0 });
    const list: RefFlowEdge[] = [];
    model.refs.forEach((ref, index) => {
      const fromTable = model.tables.find((table) => table.id === ref.from.table);
      const toTable = model.tables.find((table) => table.id === ref.to.table);
      const from = boxes.get(ref.from.table);
      const to = boxes.get(ref.to.table);
      if (!fromTable || !toTable || !from || !to) return;
      const fromRow = rowOf(fromTable, ref.from.columns);
      const toRow = rowOf(toTable, ref.to.columns);
      const route = routeRef(from, fromRow, to, toRow, DOT_INSET);
      list.push({
        id: `ref-${index}`,
        type: 'ref',
        source: ref.from.table,
        target: ref.to.table,
        sourceHandle: handleId(fromRow, route.from.side),
        targetHandle: handleId(toRow, route.to.side),
        selected: selection?.kind === 'ref' && selection.index === index,
        data: { path: route.path, marks: [...endMark(route.from, ref.from.cardinality), ...endMark(route.to, ref.to.cardinality)], colors },
      });
    });
    return list;
  }, [nodes, model, colors, selection]);

  // The first fit waits for the measured nodes; later edits keep the view.
  const measured = useNodesInitialized();
  const fitted = useRef(false);
  useEffect(() => {
    if (!measured || fitted.current) return;
    fitted.current = true;
    void flow.fitView(FIT);
  }, [measured, flow]);

  // The pane can still change size as the workspace settles: fit again until the user pans or zooms.
  // The fit waits a frame, so that the canvas has taken the pane's new size first; fitted at once,
  // it used the old size and cut off the tables at the edges.
  const touched = useRef(false);
  useEffect(() => {
    const element = wrapper.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    let frame = 0;
    const observer = new ResizeObserver(() => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => {
        if (fitted.current && !touched.current) void flow.fitView(FIT);
      });
    });
    observer.observe(element);
    return () => {
      cancelAnimationFrame(frame);
      observer.disconnect();
    };
  }, [flow]);

  useEffect(() => {
    if (!focus) return;
    const table = model.tables.find((candidate) => candidate.id === focus);
    const point = positions.get(focus);
    if (!table || !point) return;
    const size = tableSize(table);
    void flow.setCenter(point.x + size.width / 2, point.y + size.height / 2, { zoom: flow.getZoom(), duration: 200 });
  }, [focus, model, positions, flow]);

  const nodesChange = useCallback((changes: NodeChangeset<TableFlowNode>) => {
    const own = changes.toArray().filter((change) => change.type === 'position' || change.type === 'dimensions');
    if (own.length > 0) setNodes((current) => new NodeChangeset<TableFlowNode>(own).applyTo(current));
  }, []);

  const connect = useCallback(
    (connection: Connection) => {
      const fromTable = model.tables.find((table) => table.id === connection.source);
      const toTable = model.tables.find((table) => table.id === connection.target);
      const fromColumn = fromTable?.columns[rowOfHandle(connection.sourceHandle)];
      const toColumn = toTable?.columns[rowOfHandle(connection.targetHandle)];
      if (!fromTable || !toTable || !fromColumn || !toColumn) return;
      // The foreign-key column is always the left side: a drag from a key to a plain column goes the other way.
      const keyLike = (column: typeof fromColumn) => column.pk || column.unique;
      const reverse = keyLike(fromColumn) && !keyLike(toColumn);
      const from = { table: fromTable.id, column: fromColumn.name };
      const to = { table: toTable.id, column: toColumn.name };
      if (reverse) onConnect(to, from);
      else onConnect(from, to);
    },
    [model, onConnect],
  );

  return (
    <div ref={wrapper} className={`db-canvas${props.dimmed ? ' db-dimmed' : ''}`} style={{ background: colors.background }}>
      <ReactFlow
        nodes={nodes}
        edges={edges}
        nodeTypes={NODE_TYPES}
        edgeTypes={EDGE_TYPES}
        onNodesChange={nodesChange}
        onNodeDragStop={(_, node) => onMove(node.id, { x: Math.round(node.position.x), y: Math.round(node.position.y) })}
        onNodeClick={(event, node) => {
          const row = (event.target as Element).closest('[data-column]');
          const column = row?.getAttribute('data-column');
          onSelect(column != null ? { kind: 'column', table: node.id, column } : { kind: 'table', table: node.id });
        }}
        onEdgeClick={(_, edge) => onSelect({ kind: 'ref', index: Number(edge.id.slice('ref-'.length)) })}
        onPaneClick={() => onSelect(null)}
        onMoveStart={(event) => {
          if (event) touched.current = true;
        }}
        onConnect={connect}
        connectionMode={ConnectionMode.Loose}
        deleteKeyCode={null}
        minZoom={0.02}
        fitView
        fitViewOptions={FIT}
        proOptions={{ hideAttribution: true }}
      >
        <Background variant={BackgroundVariant.Dots} gap={20} color={colors.border} />
        <Controls showInteractive={false} />
        <MiniMap
          style={{ width: 140, height: 96 }}
          nodeColor={(node) => (node.data as { table?: { color: string | null } }).table?.color ?? colors.header}
          maskColor="rgba(100, 116, 139, 0.15)"
          pannable
          zoomable
        />
      </ReactFlow>
    </div>
  );
}
