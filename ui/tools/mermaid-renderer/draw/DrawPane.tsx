import { ReactFlowProvider } from '@xyflow/react';
import '@xyflow/react/dist/style.css';
import { useRef, useState } from 'react';
import { EditorPane } from '../../../widgets';
import type { ShapeId } from '../mermaidRendererCore';
import { CanvasTools } from './CanvasTools';
import { CANVAS_COLORS } from './canvasColors';
import { boxesOf, FlowCanvas, type Selection } from './FlowCanvas';
import {
  addEdge,
  addLinkedNode,
  addNode,
  deleteEdge,
  deleteNode,
  newEdge,
  newNode,
  setDirection,
  updateEdge,
  updateNode,
} from './flowchartEdits';
import { layoutPositions, nextNodeId, nodeSize, placeNewNode, type PlacedBox, type Point } from './geometry';
import { EdgeInspector, NodeInspector } from './Inspector';
import type { FlowchartEditor } from './useFlowchartEditor';

export const START_FLOWCHART = 'flowchart TD\n    A[Start] --> B[End]';

interface DrawPaneProps {
  editor: FlowchartEditor;
  dark: boolean;
  onStart: (text: string) => void;
}

export function DrawPane({ editor, dark, onStart }: DrawPaneProps) {
  const [shape, setShape] = useState<ShapeId>('rect');
  const [selection, setSelection] = useState<Selection>(null);
  const viewCentre = useRef<(() => Point) | null>(null);
  const reveal = useRef<((box: PlacedBox) => void) | null>(null);
  const colors = CANVAS_COLORS[dark ? 'dark' : 'light'];
  const { chart } = editor;

  if (editor.notFlowchart || !chart) {
    return (
      <EditorPane title="Canvas">
        <div className="flow-start">
          <p className="flow-start-title">Draw mode edits flowcharts</p>
          <p>Start a flowchart here, or pick the Flowchart template.</p>
          <button type="button" onClick={() => onStart(START_FLOWCHART)}>
            Start a flowchart
          </button>
        </div>
      </EditorPane>
    );
  }

  const boxes = boxesOf(chart, editor.positions);
  const used = new Set(chart.nodes.map((node) => node.id));

  // Adds a node centred near `centre` (a free spot), linked from `from` when given.
  const addAt = (centre: Point, from?: string, nodeShape: ShapeId = shape) => {
    const node = newNode(nextNodeId(used), nodeShape);
    const size = nodeSize(node.label, node.shape);
    const point = placeNewNode(centre, size, [...boxes.values()]);
    editor.edit((current) => (from ? addLinkedNode(current, from, node) : addNode(current, node)), new Map([[node.id, point]]));
    setSelection({ kind: 'node', id: node.id });
    reveal.current?.({ ...point, ...size });
  };

  const selectedNode = selection?.kind === 'node' ? chart.nodes.find((node) => node.id === selection.id) : undefined;
  const selectedEdge = selection?.kind === 'edge' ? chart.edges[selection.index] : undefined;

  const remove = (target: Exclude<Selection, null>) => {
    editor.edit((current) => (target.kind === 'node' ? deleteNode(current, target.id) : deleteEdge(current, target.index)));
    setSelection(null);
  };

  const addLinked = (id: string) => {
    const box = boxes.get(id);
    if (!box) return;
    const sideways = chart.direction === 'LR' || chart.direction === 'RL';
    const sign = chart.direction === 'BT' || chart.direction === 'RL' ? -1 : 1;
    const centre = sideways
      ? { x: box.x + box.width / 2 + sign * 220, y: box.y + box.height / 2 }
      : { x: box.x + box.width / 2, y: box.y + box.height / 2 + sign * 110 };
    addAt(centre, id, 'rect');
  };

  return (
    <EditorPane title="Canvas" scroll={false}>
      <div className="flow-pane">
        <CanvasTools
          shape={shape}
          onShape={setShape}
          onAdd={() => addAt(viewCentre.current?.() ?? { x: 0, y: 0 })}
          direction={chart.direction}
          onDirection={(direction) => editor.edit((current) => setDirection(current, direction))}
          canArrange={chart.nodes.length > 0}
          onArrange={() => editor.arrange(layoutPositions(chart))}
        />
        <div className="flow-stage">
          <ReactFlowProvider key={editor.generation}>
            <FlowCanvas
              chart={chart}
              positions={editor.positions}
              colors={colors}
              dimmed={editor.stale}
              selection={selection}
              onSelect={setSelection}
              onMove={editor.move}
              onLink={(from, to) => editor.edit((current) => addEdge(current, newEdge(from, to)))}
              onAddAt={(point, from) => addAt(point, from)}
              onDelete={remove}
              viewCentre={viewCentre}
              reveal={reveal}
            />
          </ReactFlowProvider>
          {selectedNode && (
            <NodeInspector
              node={selectedNode}
              onChange={(change) => editor.edit((current) => updateNode(current, selectedNode.id, change))}
              onAddLinked={() => addLinked(selectedNode.id)}
              onDelete={() => remove({ kind: 'node', id: selectedNode.id })}
              onClose={() => setSelection(null)}
            />
          )}
          {selectedEdge && selection?.kind === 'edge' && (
            <EdgeInspector
              edge={selectedEdge}
              onChange={(change) => editor.edit((current) => updateEdge(current, selection.index, change))}
              onDelete={() => remove(selection)}
              onClose={() => setSelection(null)}
            />
          )}
        </div>
      </div>
    </EditorPane>
  );
}
