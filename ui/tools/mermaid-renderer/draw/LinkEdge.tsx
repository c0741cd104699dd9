import { BaseEdge, EdgeLabelRenderer, getStraightPath, type Edge, type EdgeProps } from '@xyflow/react';
import type { Head, LineStyle } from '../mermaidRendererCore';
import type { CanvasColors } from './canvasColors';

export type LinkEdgeData = { label: string; line: LineStyle; head: Head; both: boolean; colors: CanvasColors };
export type LinkFlowEdge = Edge<LinkEdgeData, 'link'>;

const markerId = (head: Head, thick: boolean, end: 'start' | 'end') => `flow-${head}-${thick ? 'thick' : 'thin'}-${end}`;

/** The head markers every link refers to, once per canvas. */
export function LinkMarkers({ color }: { color: string }) {
  const markers = [];
  for (const thick of [false, true]) {
    const size = thick ? 8 : 18;
    for (const end of ['start', 'end'] as const) {
      markers.push(
        // Sized in stroke widths, so a thick line's smaller size draws about the same head.
        <marker key={`a${thick}${end}`} id={markerId('arrow', thick, end)} viewBox="-10 -10 20 20" refX="0" refY="0" markerWidth={size} markerHeight={size} markerUnits="strokeWidth" orient={end === 'start' ? 'auto-start-reverse' : 'auto'}>
          <path d="M-5,-4L0,0L-5,4Z" fill={color} stroke={color} strokeWidth="1" strokeLinejoin="round" />
        </marker>,
        <marker key={`c${thick}${end}`} id={markerId('circle', thick, end)} viewBox="0 0 10 10" refX={end === 'end' ? 9 : 1} refY="5" markerWidth={10} markerHeight={10} markerUnits="userSpaceOnUse" orient="auto">
          <circle cx="5" cy="5" r="4" fill={color} />
        </marker>,
        <marker key={`x${thick}${end}`} id={markerId('cross', thick, end)} viewBox="0 0 10 10" refX={end === 'end' ? 9 : 1} refY="5" markerWidth={11} markerHeight={11} markerUnits="userSpaceOnUse" orient="auto">
          <path d="M1 1L9 9M9 1L1 9" stroke={color} strokeWidth="2" />
        </marker>,
      );
    }
  }
  return (
    <svg className="flow-markers" aria-hidden="true">
      <defs>{markers}</defs>
    </svg>
  );
}

export function LinkEdge({ sourceX, sourceY, targetX, targetY, data, selected }: EdgeProps<LinkFlowEdge>) {
  const [path, labelX, labelY] = getStraightPath({ sourceX, sourceY, targetX, targetY });
  if (!data) return null;
  const thick = data.line === 'thick';
  const head = data.head;
  return (
    <>
      <BaseEdge
        path={path}
        interactionWidth={16}
        markerEnd={head === 'none' ? undefined : `url(#${markerId(head, thick, 'end')})`}
        markerStart={head !== 'none' && data.both ? `url(#${markerId(head, thick, 'start')})` : undefined}
        style={{
          stroke: data.colors.line,
          strokeWidth: thick ? 3.5 : 1.5,
          strokeDasharray: data.line === 'dotted' ? '4 4' : undefined,
          filter: selected ? 'drop-shadow(0 0 2px #3b82f6)' : undefined,
        }}
      />
      {data.label.trim() !== '' && (
        <EdgeLabelRenderer>
          <div
            className="flow-edge-label"
            style={{
              transform: `translate(-50%, -50%) translate(${labelX}px, ${labelY}px)`,
              background: data.colors.labelBackground,
              color: data.colors.text,
            }}
          >
            {data.label}
          </div>
        </EdgeLabelRenderer>
      )}
    </>
  );
}
