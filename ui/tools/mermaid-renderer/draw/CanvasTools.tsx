import { ToolbarTextButton } from '../../../widgets';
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
      <select className="toolbar-field" aria-label="New node shape" value={shape} onChange={(event) => onShape(event.target.value as ShapeId)}>
        {OFFERED_SHAPES.map((id) => (
          <option key={id} value={id}>
            {SHAPE_LABELS[id]}
          </option>
        ))}
      </select>
      <ToolbarTextButton onClick={onAdd}>Add node</ToolbarTextButton>
      <select
        className="toolbar-field"
        aria-label="Direction"
        value={direction === 'TB' ? 'TD' : direction}
        onChange={(event) => onDirection(event.target.value as Direction)}
      >
        {DIRECTIONS.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
      <ToolbarTextButton disabled={!canArrange} onClick={onArrange}>
        Auto-layout
      </ToolbarTextButton>
      <span className="flow-hint">Drag from a dot on a node to link it</span>
    </div>
  );
}
