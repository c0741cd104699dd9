import { BaseEdge, type Edge, type EdgeProps } from '@xyflow/react';
import type { Mark } from '../model/geometry';
import type { DiagramColors } from './themes';

export type RefEdgeData = { path: string; marks: Mark[]; colors: DiagramColors };
export type RefFlowEdge = Edge<RefEdgeData, 'ref'>;

export function RefEdge({ data, selected }: EdgeProps<RefFlowEdge>) {
  if (!data) return null;
  const width = selected ? 2.5 : 1.5;
  const stroke = data.colors.line;
  return (
    <>
      <BaseEdge path={data.path} interactionWidth={12} style={{ stroke, strokeWidth: width, fill: 'none' }} />
      {data.marks.map((mark, index) =>
        mark.kind === 'line' ? (
          <line key={index} x1={mark.x1} y1={mark.y1} x2={mark.x2} y2={mark.y2} stroke={stroke} strokeWidth={width} />
        ) : (
          <circle key={index} cx={mark.cx} cy={mark.cy} r={mark.r} fill={data.colors.background} stroke={stroke} strokeWidth={width} />
        ),
      )}
    </>
  );
}
