import { Handle, Position, type Node, type NodeProps } from '@xyflow/react';
import type { ShapeId } from '../mermaidRendererCore';
import type { CanvasColors } from './canvasColors';
import { ShapeOutline } from './shapeOutline';

export type ShapeNodeData = { label: string; shape: ShapeId; width: number; height: number; colors: CanvasColors };
export type ShapeFlowNode = Node<ShapeNodeData, 'shape'>;

const SIDES = [
  ['top', Position.Top],
  ['right', Position.Right],
  ['bottom', Position.Bottom],
  ['left', Position.Left],
] as const;

export function ShapeNode({ data, selected }: NodeProps<ShapeFlowNode>) {
  const { colors } = data;
  return (
    <div className={`flow-node${selected ? ' flow-node-selected' : ''}`} style={{ width: data.width, height: data.height, color: colors.text }}>
      <ShapeOutline shape={data.shape} width={data.width} height={data.height} fill={colors.node} stroke={colors.border} />
      <span className="flow-node-label">{data.label.split(/<br\s*\/?>/i).join('\n')}</span>
      {SIDES.map(([id, position]) => (
        <Handle key={id} id={id} type="source" position={position} className="flow-handle" title="Drag to another node to link" />
      ))}
    </div>
  );
}
