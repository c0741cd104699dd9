// The outline of each node shape, drawn in a box of the node's size.
import type { ShapeId } from '../mermaidRendererCore';

const polygon = (points: number[][]) => points.map(([x, y]) => `${x},${y}`).join(' ');

export function ShapeOutline({ shape, width: w, height: h, fill, stroke }: {
  shape: ShapeId;
  width: number;
  height: number;
  fill: string;
  stroke: string;
}) {
  const paint = { fill, stroke, strokeWidth: 1 };
  const inset = 14;
  const body = (() => {
    switch (shape) {
      case 'round':
        return <rect x={0.5} y={0.5} width={w - 1} height={h - 1} rx={10} {...paint} />;
      case 'stadium':
        return <rect x={0.5} y={0.5} width={w - 1} height={h - 1} rx={(h - 1) / 2} {...paint} />;
      case 'subroutine':
        return (
          <>
            <rect x={0.5} y={0.5} width={w - 1} height={h - 1} {...paint} />
            <path d={`M8 0.5V${h - 0.5}M${w - 8} 0.5V${h - 0.5}`} stroke={stroke} fill="none" />
          </>
        );
      case 'cylinder':
        return (
          <>
            <path d={`M0.5 6A${w / 2 - 0.5} 6 0 0 1 ${w - 0.5} 6V${h - 6}A${w / 2 - 0.5} 6 0 0 1 0.5 ${h - 6}Z`} {...paint} />
            <path d={`M0.5 6A${w / 2 - 0.5} 6 0 0 0 ${w - 0.5} 6`} stroke={stroke} fill="none" />
          </>
        );
      case 'circle':
        return <ellipse cx={w / 2} cy={h / 2} rx={w / 2 - 0.5} ry={h / 2 - 0.5} {...paint} />;
      case 'hexagon':
        return <polygon points={polygon([[inset, 0.5], [w - inset, 0.5], [w - 0.5, h / 2], [w - inset, h - 0.5], [inset, h - 0.5], [0.5, h / 2]])} {...paint} />;
      case 'parallelogram':
        return <polygon points={polygon([[inset, 0.5], [w - 0.5, 0.5], [w - inset, h - 0.5], [0.5, h - 0.5]])} {...paint} />;
      case 'parallelogram-alt':
        return <polygon points={polygon([[0.5, 0.5], [w - inset, 0.5], [w - 0.5, h - 0.5], [inset, h - 0.5]])} {...paint} />;
      case 'trapezoid':
        return <polygon points={polygon([[inset, 0.5], [w - inset, 0.5], [w - 0.5, h - 0.5], [0.5, h - 0.5]])} {...paint} />;
      case 'trapezoid-alt':
        return <polygon points={polygon([[0.5, 0.5], [w - 0.5, 0.5], [w - inset, h - 0.5], [inset, h - 0.5]])} {...paint} />;
      case 'asymmetric':
        return <polygon points={polygon([[0.5, 0.5], [w - 0.5, 0.5], [w - 0.5, h - 0.5], [0.5, h - 0.5], [inset, h / 2]])} {...paint} />;
      case 'diamond':
        return <polygon points={polygon([[w / 2, 0.5], [w - 0.5, h / 2], [w / 2, h - 0.5], [0.5, h / 2]])} {...paint} />;
      default:
        return <rect x={0.5} y={0.5} width={w - 1} height={h - 1} {...paint} />;
    }
  })();
  return (
    <svg className="flow-shape-outline" width={w} height={h} aria-hidden="true">
      {body}
    </svg>
  );
}
