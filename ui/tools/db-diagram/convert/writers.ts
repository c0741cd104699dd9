// The schema written as a Mermaid erDiagram, as JSON and as an SVG picture.
import { boxOf, endMark, HEADER, refRoute, ROW, tableTitle, type Mark } from '../model/geometry';
import type { Positions } from '../model/layoutComment';
import { isForeignKey, type Cardinality, type SchemaModel } from '../model/schemaModel';
import type { DiagramColors } from '../view/themes';

const FROM_MARKS: Record<Cardinality, string> = { one: '||', 'zero-or-one': '|o', many: '}|', 'zero-or-many': '}o' };
const TO_MARKS: Record<Cardinality, string> = { one: '||', 'zero-or-one': 'o|', many: '|{', 'zero-or-many': 'o{' };

const mermaidWord = (text: string) => text.replace(/[^A-Za-z0-9_()[\]-]/g, '_') || '_';

export function toMermaid(model: SchemaModel): string {
  const names = new Map<string, string>();
  const used = new Set<string>();
  for (const table of model.tables) {
    const base = table.id.replace(/[^A-Za-z0-9_-]/g, '_');
    let name = base;
    for (let n = 2; used.has(name); n += 1) name = `${base}_${n}`;
    used.add(name);
    names.set(table.id, name);
  }
  const lines = ['erDiagram'];
  for (const table of model.tables) {
    lines.push(`  ${names.get(table.id)} {`);
    for (const column of table.columns) {
      const keys = [column.pk ? 'PK' : '', isForeignKey(model, table.id, column) ? 'FK' : '', column.unique && !column.pk ? 'UK' : ''].filter(Boolean);
      let line = `    ${mermaidWord(column.type)} ${mermaidWord(column.name)}`;
      if (keys.length > 0) line += ` ${keys.join(', ')}`;
      if (column.note) line += ` "${column.note.replace(/["\n]/g, ' ')}"`;
      lines.push(line);
    }
    lines.push('  }');
  }
  for (const ref of model.refs) {
    const from = names.get(ref.from.table);
    const to = names.get(ref.to.table);
    if (!from || !to) continue;
    const label = (ref.to.cardinality === 'many' || ref.to.cardinality === 'zero-or-many' ? ref.to : ref.from).columns.join(', ').replace(/"/g, "'");
    lines.push(`  ${from} ${FROM_MARKS[ref.from.cardinality]}--${TO_MARKS[ref.to.cardinality]} ${to} : "${label}"`);
  }
  return `${lines.join('\n')}\n`;
}

export function toJson(model: SchemaModel, positions: Positions): string {
  const document = {
    tables: model.tables.map((table) => ({
      id: table.id,
      schema: table.schema,
      name: table.name,
      alias: table.alias,
      note: table.note,
      color: table.color,
      position: positions.get(table.id) ?? null,
      columns: table.columns.map((column) => ({
        name: column.name,
        type: column.type,
        pk: column.pk,
        unique: column.unique,
        notNull: column.notNull,
        increment: column.increment,
        default: column.default,
        note: column.note,
        partial: column.partial,
      })),
    })),
    refs: model.refs.map((ref) => ({
      name: ref.name,
      from: ref.from,
      to: ref.to,
      onDelete: ref.onDelete,
      onUpdate: ref.onUpdate,
    })),
    enums: model.enums,
    groups: model.groups.map((group) => ({ name: group.name, color: group.color, tables: group.tables })),
  };
  return `${JSON.stringify(document, null, 2)}\n`;
}

export const escapeXml = (text: string) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&apos;');

const FONT = "ui-sans-serif, system-ui, -apple-system, 'Segoe UI', sans-serif";
const PAD = 24;

function markSvg(mark: Mark, colors: DiagramColors): string {
  if (mark.kind === 'line') {
    return `<line x1="${mark.x1}" y1="${mark.y1}" x2="${mark.x2}" y2="${mark.y2}" stroke="${escapeXml(colors.line)}" stroke-width="1.5"/>`;
  }
  return `<circle cx="${mark.cx}" cy="${mark.cy}" r="${mark.r}" fill="${escapeXml(colors.background)}" stroke="${escapeXml(colors.line)}" stroke-width="1.5"/>`;
}

export interface SvgPicture {
  svg: string;
  width: number;
  height: number;
}

export function toSvg(model: SchemaModel, positions: Positions, colors: DiagramColors): SvgPicture {
  const boxes = model.tables.map((table) => ({ table, box: boxOf(table, positions) }));
  let x0 = 0;
  let y0 = 0;
  let width = 48;
  let height = 48;
  if (boxes.length > 0) {
    x0 = Math.min(...boxes.map(({ box }) => box.x)) - PAD;
    y0 = Math.min(...boxes.map(({ box }) => box.y)) - PAD;
    width = Math.ceil(Math.max(...boxes.map(({ box }) => box.x + box.width)) + PAD - x0);
    height = Math.ceil(Math.max(...boxes.map(({ box }) => box.y + box.height)) + PAD - y0);
  }
  const x = escapeXml;
  const parts = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${x0} ${y0} ${width} ${height}" font-family="${x(FONT)}" font-size="12">`,
    `<rect x="${x0}" y="${y0}" width="${width}" height="${height}" fill="${x(colors.background)}"/>`,
  ];
  for (const ref of model.refs) {
    const route = refRoute(model, ref, positions);
    if (!route) continue;
    parts.push(`<path d="${route.path}" fill="none" stroke="${x(colors.line)}" stroke-width="1.5"/>`);
    for (const mark of [...endMark(route.from, ref.from.cardinality), ...endMark(route.to, ref.to.cardinality)]) parts.push(markSvg(mark, colors));
  }
  for (const { table, box } of boxes) {
    const r = 6;
    const header = table.color ?? colors.header;
    parts.push('<g>');
    parts.push(`<rect x="${box.x}" y="${box.y}" width="${box.width}" height="${box.height}" rx="${r}" fill="${x(colors.table)}" stroke="${x(colors.border)}"/>`);
    parts.push(
      `<path d="M ${box.x} ${box.y + HEADER} V ${box.y + r} Q ${box.x} ${box.y} ${box.x + r} ${box.y} H ${box.x + box.width - r} Q ${box.x + box.width} ${box.y} ${box.x + box.width} ${box.y + r} V ${box.y + HEADER} Z" fill="${x(header)}"/>`,
    );
    parts.push(
      `<text x="${box.x + 10}" y="${box.y + HEADER / 2}" dominant-baseline="central" fill="${x(colors.headerText)}" font-weight="600">${x(tableTitle(table))}</text>`,
    );
    table.columns.forEach((column, index) => {
      const top = box.y + HEADER + index * ROW;
      const middle = top + ROW / 2;
      if (index > 0) parts.push(`<line x1="${box.x}" y1="${top}" x2="${box.x + box.width}" y2="${top}" stroke="${x(colors.border)}"/>`);
      const name = column.name + (column.notNull && !column.pk ? ' *' : '');
      parts.push(
        `<text x="${box.x + 10}" y="${middle}" dominant-baseline="central" fill="${x(colors.text)}"${column.pk ? ' font-weight="600"' : ''}>${x(name)}</text>`,
      );
      const markers = [column.pk ? 'PK' : '', isForeignKey(model, table.id, column) ? 'FK' : ''].filter(Boolean).join(' ');
      const right = box.x + box.width - 10;
      if (markers) {
        parts.push(`<text x="${right}" y="${middle}" dominant-baseline="central" text-anchor="end" fill="${x(colors.muted)}" font-size="10">${markers}</text>`);
      }
      parts.push(
        `<text x="${markers ? box.x + box.width - 44 : right}" y="${middle}" dominant-baseline="central" text-anchor="end" fill="${x(colors.muted)}">${x(column.type)}</text>`,
      );
    });
    parts.push('</g>');
  }
  parts.push('</svg>');
  return { svg: parts.join('\n'), width, height };
}
