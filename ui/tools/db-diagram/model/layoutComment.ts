// Table positions live in a block comment at the end of the DBML, so the file stays
// valid for other DBML tools. The last such block wins.
export type Point = { x: number; y: number };
export type Positions = ReadonlyMap<string, Point>;

export const LAYOUT_NOT_VALID =
  'The table positions at the end of the file are not valid. The tool lays out the tables again.';

const MARKER = '@brambix-layout';
const BLOCK = /\/\*\s*@brambix-layout[\s\S]*?\*\//g;

export interface SplitLayout {
  schemaText: string;
  positions: Map<string, Point>;
  warning: string | null;
}

function readPositions(json: string): Map<string, Point> | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(json);
  } catch {
    return null;
  }
  const positions = new Map<string, Point>();
  const tables = (parsed as { tables?: unknown } | null)?.tables;
  if (!tables || typeof tables !== 'object') return positions;
  for (const [id, value] of Object.entries(tables as Record<string, unknown>)) {
    const { x, y } = (value ?? {}) as { x?: unknown; y?: unknown };
    if (typeof x === 'number' && typeof y === 'number' && Number.isFinite(x) && Number.isFinite(y)) positions.set(id, { x, y });
  }
  return positions;
}

export function splitLayout(text: string): SplitLayout {
  const blocks = [...text.matchAll(BLOCK)];
  if (blocks.length === 0) return { schemaText: text, positions: new Map(), warning: null };
  const last = blocks[blocks.length - 1];
  const body = last[0].slice(last[0].indexOf(MARKER) + MARKER.length, -2);
  const positions = readPositions(body);

  let schemaText: string;
  if (blocks.length === 1 && text.slice(last.index + last[0].length).trim() === '') {
    schemaText = text.slice(0, last.index);
  } else {
    // Only the line feeds stay, so the lines after a block keep their numbers.
    schemaText = text.replace(BLOCK, (block) => block.replace(/[^\n]/g, ''));
  }
  return {
    schemaText,
    positions: positions ?? new Map(),
    warning: positions ? null : LAYOUT_NOT_VALID,
  };
}

/** JavaScript's rounding, without a negative zero. */
const rounded = (value: number) => Math.round(value) + 0;

export function withLayout(schemaText: string, positions: Positions): string {
  if (positions.size === 0) return schemaText;
  const ids = [...positions.keys()].sort();
  const lines = ids.map((id) => {
    const { x, y } = positions.get(id)!;
    return `  ${JSON.stringify(id).replace(/\*\//g, '*\\/')}: {"x": ${rounded(x)}, "y": ${rounded(y)}}`;
  });
  const block = `/* ${MARKER}\n{"version": 1, "tables": {\n${lines.join(',\n')}\n}}\n*/\n`;
  const head = schemaText.trimEnd();
  return head === '' ? block : `${head}\n\n${block}`;
}
