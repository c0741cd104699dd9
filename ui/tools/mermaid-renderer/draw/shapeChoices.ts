import type { Direction, Head, LineStyle, ShapeId } from '../mermaidRendererCore';

export const SHAPE_LABELS: Record<ShapeId, string> = {
  stadium: 'Stadium',
  subroutine: 'Subroutine',
  cylinder: 'Database',
  circle: 'Circle',
  hexagon: 'Hexagon',
  parallelogram: 'Parallelogram',
  'parallelogram-alt': 'Parallelogram (left)',
  trapezoid: 'Trapezoid',
  'trapezoid-alt': 'Trapezoid (upside down)',
  asymmetric: 'Flag',
  rect: 'Rectangle',
  round: 'Rounded',
  diamond: 'Decision',
};

/** The shapes offered for new nodes and in the shape select, in this order. */
export const OFFERED_SHAPES: readonly ShapeId[] = [
  'rect',
  'round',
  'stadium',
  'diamond',
  'circle',
  'hexagon',
  'cylinder',
  'subroutine',
  'parallelogram',
  'trapezoid',
  'asymmetric',
];

export const DIRECTIONS: readonly { value: Direction; label: string }[] = [
  { value: 'TD', label: 'Top to bottom' },
  { value: 'BT', label: 'Bottom to top' },
  { value: 'LR', label: 'Left to right' },
  { value: 'RL', label: 'Right to left' },
];

export const LINES: readonly { value: LineStyle; label: string }[] = [
  { value: 'solid', label: 'Solid' },
  { value: 'dotted', label: 'Dotted' },
  { value: 'thick', label: 'Thick' },
];

export const HEADS: readonly { value: Head; label: string }[] = [
  { value: 'arrow', label: 'Arrow' },
  { value: 'none', label: 'None' },
  { value: 'circle', label: 'Circle' },
  { value: 'cross', label: 'Cross' },
];
