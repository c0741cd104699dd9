import { ToolbarSelect, ToolbarTextButton } from '../../../widgets';
import type { Direction, ShapeId } from '../mermaidRendererCore';
import { DIRECTIONS, OFFERED_SHAPES, SHAPE_LABELS } from './shapeChoices';

interface CanvasToolsProps {
  shape: ShapeId;
  onShape: (shape: ShapeId) => void;
  onAdd: () => void;
  direction: Direction;
  onDirection: (direction: Direction) => void;
  canArrange: boolean;
  onArrange: () => void;
}

export function CanvasTools({ shape, onShape, onAdd, direction, onDirection, canArrange, onArrange }: CanvasToolsProps) {
  return (
    <div role="toolbar" aria-label="Canvas tools" className="flow-tools">
      <ToolbarSelect label="New node shape" value={shape} choices={OFFERED_SHAPES.map((id) => ({ value: id, label: SHAPE_LABELS[id] }))} onChange={onShape} />
      <ToolbarTextButton onClick={onAdd}>Add node</ToolbarTextButton>
      <ToolbarSelect label="Direction" value={direction === 'TB' ? 'TD' : direction} choices={DIRECTIONS} onChange={onDirection} />
      <ToolbarTextButton disabled={!canArrange} onClick={onArrange}>
        Auto-layout
      </ToolbarTextButton>
      <span className="flow-hint">Drag from a dot on a node to link it</span>
    </div>
  );
}
