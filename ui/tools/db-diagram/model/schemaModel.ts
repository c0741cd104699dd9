// The schema model the canvas, the edits and the writers work on, built from the
// DBML library's raw model. Schema "public" counts as no schema.
import { Compiler, DEFAULT_ENTRY, MemoryProjectLayout, type Column as RawColumn, type Database } from '@dbml/parse';

export type Cardinality = 'one' | 'zero-or-one' | 'many' | 'zero-or-many';

export interface Range {
  start: number;
  end: number;
}

export interface SchemaColumn {
  name: string;
  type: string;
  pk: boolean;
  unique: boolean;
  notNull: boolean;
  increment: boolean;
  default: string | null;
  note: string | null;
  /** The TablePartial the column comes from. */
  partial: string | null;
  range: Range;
}

export interface SchemaTable {
  id: string;
  schema: string | null;
  name: string;
  alias: string | null;
  note: string | null;
  color: string | null;
  range: Range;
  columns: SchemaColumn[];
  /** Source ranges of the table's `~partial` lines. */
  injections: Range[];
  /** The table's own indexes, for edits that rename or drop a column. */
  indexes: SchemaIndex[];
}

export interface SchemaIndex {
  range: Range;
  columns: { name: string; kind: string; range: Range }[];
}

export interface RefEnd {
  table: string;
  columns: string[];
  cardinality: Cardinality;
}

export interface SchemaRef {
  name: string | null;
  from: RefEnd;
  to: RefEnd;
  inline: boolean;
  onDelete: string | null;
  onUpdate: string | null;
  partial: string | null;
  range: Range;
  /** Where each endpoint's names are written (none for a column's own side of an inline reference). */
  fromRange: Range | null;
  toRange: Range | null;
}

export interface SchemaEnum {
  id: string;
  schema: string | null;
  name: string;
  values: string[];
}

export interface SchemaGroup {
  name: string;
  color: string | null;
  tables: string[];
  range: Range;
}

export interface SchemaModel {
  tables: SchemaTable[];
  refs: SchemaRef[];
  enums: SchemaEnum[];
  groups: SchemaGroup[];
}

export interface SchemaError {
  message: string;
  line: number;
  column: number;
}

export type SchemaReading = { model: SchemaModel; errors?: undefined } | { errors: SchemaError[]; model?: undefined };

export const EMPTY_MODEL: SchemaModel = { tables: [], refs: [], enums: [], groups: [] };
export const DBML_NOT_VALID = 'The DBML is not valid.';

const ownSchema = (schema: string | null | undefined) => (schema && schema !== 'public' ? schema : null);
export const tableId = (schema: string | null | undefined, name: string) => {
  const own = ownSchema(schema);
  return own ? `${own}.${name}` : name;
};

/** 1-based line and column (UTF-16 units) of an offset; lines split at LF. */
export function lineAndColumn(text: string, offset: number): { line: number; column: number } {
  let line = 1;
  let lineStart = 0;
  for (let at = text.indexOf('\n'); at !== -1 && at < offset; at = text.indexOf('\n', at + 1)) {
    line += 1;
    lineStart = at + 1;
  }
  return { line, column: offset - lineStart + 1 };
}

/** "one" and the others from the library's relation text ("1", "*", "0..1", …). */
export function cardinalityOf(relation: string): Cardinality {
  const many = relation.endsWith('*');
  const zero = relation.startsWith('0');
  if (many) return zero ? 'zero-or-many' : 'many';
  return zero ? 'zero-or-one' : 'one';
}

export const isMany = (cardinality: Cardinality) => cardinality === 'many' || cardinality === 'zero-or-many';

/** The two sides of a relation operator such as ">", "<>", "?>" or "-?". */
export function operatorSides(op: string): { left: Cardinality; right: Cardinality } {
  const core = op.replace(/\?/g, '');
  const at = op.indexOf(core);
  const leftZero = op.slice(0, at).includes('?');
  const rightZero = op.slice(at + core.length).includes('?');
  const leftMany = core === '>' || core === '<>';
  const rightMany = core === '<' || core === '<>';
  const side = (many: boolean, zero: boolean): Cardinality =>
    many ? (zero ? 'zero-or-many' : 'many') : zero ? 'zero-or-one' : 'one';
  return { left: side(leftMany, leftZero), right: side(rightMany, rightZero) };
}

const rangeOf = (token: { start: { offset: number }; end: { offset: number } }): Range => ({
  start: token.start.offset,
  end: token.end.offset,
});

function typeText(column: RawColumn): string {
  const { type } = column;
  const base = type.schemaName ? `${type.schemaName}.${type.type_name}` : type.type_name;
  return type.args && !base.includes('(') ? `${base}(${type.args})` : base;
}

function defaultText(column: RawColumn): string | null {
  const value = column.dbdefault;
  if (!value) return null;
  if (value.type === 'string') return `'${String(value.value).replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;
  if (value.type === 'expression') return `\`${String(value.value)}\``;
  return String(value.value);
}

function columnOf(raw: RawColumn, partial: string | null): SchemaColumn {
  return {
    name: raw.name,
    type: typeText(raw),
    pk: raw.pk === true,
    unique: raw.unique === true,
    notNull: raw.not_null === true,
    increment: raw.increment === true,
    default: defaultText(raw),
    note: raw.note?.value ?? null,
    partial,
    range: { start: raw.token.start.offset, end: raw.token.end.offset },
  };
}

function buildModel(db: Database): SchemaModel {
  const aliases = new Map<string, string>();
  for (const alias of db.aliases) aliases.set(alias.name, tableId(alias.value.schemaName, alias.value.tableName));
  const resolve = (schema: string | null, name: string) => (!ownSchema(schema) && aliases.get(name)) || tableId(schema, name);
  const partials = new Map(db.tablePartials.map((partial) => [partial.name, partial]));

  const tables: SchemaTable[] = [];
  const refs: SchemaRef[] = [];
  const inlineStarts = new Set<number>();

  for (const raw of db.tables) {
    const id = tableId(raw.schemaName, raw.name);
    for (const field of raw.fields) for (const ref of field.inline_refs) inlineStarts.add(ref.token.start.offset);
    // Own columns and partial columns in source order; an own column wins over a
    // partial's, a later partial over an earlier one.
    type Entry = { at: number; column: SchemaColumn; own: boolean };
    const entries: Entry[] = raw.fields.map((field) => ({ at: field.token.start.offset, column: columnOf(field, null), own: true }));
    const injected = [...raw.partials].sort((a, b) => a.token.start.offset - b.token.start.offset);
    for (const injection of injected) {
      const partial = partials.get(injection.name);
      if (!partial) continue;
      partial.fields.forEach((field, index) =>
        entries.push({ at: injection.token.start.offset + index / (partial.fields.length + 1), column: columnOf(field, partial.name), own: false }),
      );
    }
    entries.sort((a, b) => a.at - b.at);
    const winner = new Map<string, Entry>();
    for (const entry of entries) {
      const held = winner.get(entry.column.name);
      if (!held || (!held.own && (entry.own || entry.at > held.at))) winner.set(entry.column.name, entry);
    }
    const columns = entries.filter((entry) => winner.get(entry.column.name) === entry).map((entry) => entry.column);

    tables.push({
      id,
      schema: ownSchema(raw.schemaName),
      name: raw.name,
      alias: raw.alias,
      note: raw.note?.value ?? null,
      color: raw.headerColor && raw.headerColor !== 'none' ? raw.headerColor : null,
      range: { start: raw.token.start.offset, end: raw.token.end.offset },
      columns,
      injections: injected.map((injection) => ({ start: injection.token.start.offset, end: injection.token.end.offset })),
      indexes: raw.indexes.map((index) => ({
        range: rangeOf(index.token),
        columns: index.columns.map((column) => ({ name: column.value, kind: column.type, range: rangeOf(column.token) })),
      })),
    });

    // Inline references written in a partial hold for every table that uses it.
    for (const column of columns) {
      if (!column.partial) continue;
      const field = partials.get(column.partial)?.fields.find((candidate) => candidate.name === column.name);
      for (const ref of field?.inline_refs ?? []) {
        const sides = operatorSides(ref.relation);
        refs.push({
          name: null,
          from: { table: id, columns: [column.name], cardinality: sides.left },
          to: { table: resolve(ref.schemaName, ref.tableName), columns: [...ref.fieldNames], cardinality: sides.right },
          inline: true,
          onDelete: null,
          onUpdate: null,
          partial: column.partial,
          range: { start: ref.token.start.offset, end: ref.token.end.offset },
          fromRange: null,
          toRange: null,
        });
      }
    }
  }

  for (const raw of db.refs) {
    const inline = inlineStarts.has(raw.token.start.offset);
    // The library lists an inline reference's endpoints target first.
    const [first, second] = inline ? [raw.endpoints[1], raw.endpoints[0]] : raw.endpoints;
    const end = (endpoint: typeof first): RefEnd => ({
      table: resolve(endpoint.schemaName, endpoint.tableName),
      columns: [...endpoint.fieldNames],
      cardinality: cardinalityOf(endpoint.relation),
    });
    refs.push({
      name: raw.name ?? null,
      from: end(first),
      to: end(second),
      inline,
      onDelete: raw.onDelete ?? null,
      onUpdate: raw.onUpdate ?? null,
      partial: null,
      range: rangeOf(raw.token),
      fromRange: inline ? null : rangeOf(first.token),
      toRange: rangeOf(second.token),
    });
  }
  refs.sort((a, b) => a.range.start - b.range.start);

  return {
    tables,
    refs,
    enums: db.enums.map((raw) => ({
      id: tableId(raw.schemaName, raw.name),
      schema: ownSchema(raw.schemaName),
      name: raw.name,
      values: raw.values.map((value) => value.name),
    })),
    groups: db.tableGroups.map((raw) => ({
      name: raw.name ?? '',
      color: raw.color && raw.color !== 'none' ? raw.color : null,
      tables: raw.tables.map((entry) => resolve(entry.schemaName, entry.name)),
      range: rangeOf(raw.token),
    })),
  };
}

/** A compiler over one DBML text, for reading and for the library's own edits. */
export function dbmlCompiler(text: string): Compiler {
  const layout = new MemoryProjectLayout();
  layout.setSource(DEFAULT_ENTRY, text);
  return new Compiler(layout);
}

export function parseSchema(text: string): SchemaReading {
  if (text.trim() === '') return { model: EMPTY_MODEL };
  try {
    const compiler = dbmlCompiler(text);
    const errors = compiler.parse.errors();
    if (errors.length > 0) {
      return {
        errors: errors.map((error) => ({ message: error.diagnostic, ...lineAndColumn(text, error.start) })),
      };
    }
    const db = compiler.parse.rawDb();
    if (!db) return { errors: [{ message: DBML_NOT_VALID, line: 0, column: 0 }] };
    return { model: buildModel(db) };
  } catch (error) {
    console.error('Failed to parse the DBML', error);
    return { errors: [{ message: DBML_NOT_VALID, line: 0, column: 0 }] };
  }
}

/**
 * Whether a column counts as a foreign key: an endpoint column of a reference whose
 * side there is many, or whose other side is not many while the column is no key.
 */
export function isForeignKey(model: SchemaModel, table: string, column: SchemaColumn): boolean {
  return model.refs.some((ref) =>
    ([
      [ref.from, ref.to],
      [ref.to, ref.from],
    ] as const).some(
      ([side, other]) =>
        side.table === table &&
        side.columns.includes(column.name) &&
        (isMany(side.cardinality) || (!isMany(other.cardinality) && !column.pk)),
    ),
  );
}

export function findTable(model: SchemaModel, id: string): SchemaTable | undefined {
  return model.tables.find((table) => table.id === id);
}
