// The canvas's edits, each a rewrite of the DBML text that keeps the user's
// comments and layout: the library's own edits where it has them (renaming a
// table, a table setting), text patches elsewhere. Every result must parse.
import { DEFAULT_ENTRY, SymbolKind } from '@dbml/parse';
import {
  closingBracket,
  quoteName,
  readColumnSource,
  readEndpointNames,
  readSettings,
  settingList,
  typeToken,
} from './dbmlSource';
import { splitLayout, withLayout, type Point, type Positions } from './layoutComment';
import {
  dbmlCompiler,
  findTable,
  parseSchema,
  tableId,
  type Range,
  type SchemaColumn,
  type SchemaModel,
  type SchemaRef,
  type SchemaTable,
} from './schemaModel';
import { applyPatches, type Patch } from './textPatch';

export type Flag = 'pk' | 'not null' | 'unique';
export type ColumnRef = { table: string; column: string };

export type Edit =
  | { kind: 'add-table'; name?: string }
  | { kind: 'rename-table'; table: string; name: string }
  | { kind: 'delete-table'; table: string }
  | { kind: 'set-color'; table: string; color: string | null }
  | { kind: 'add-column'; table: string; name: string; type: string }
  | { kind: 'rename-column'; table: string; column: string; name: string }
  | { kind: 'set-type'; table: string; column: string; type: string }
  | { kind: 'set-flag'; table: string; column: string; flag: Flag; on: boolean }
  | { kind: 'delete-column'; table: string; column: string }
  | { kind: 'add-ref'; from: ColumnRef; to: ColumnRef }
  | { kind: 'delete-ref'; index: number };

export type EditResult =
  | { text: string; model: SchemaModel; positions: Map<string, Point>; newTableId: string | null; error?: undefined }
  | { error: string };

export const CORRECT_FIRST = 'Correct the errors in the DBML before you edit on the canvas.';
export const REF_CHANGED = 'The reference changed. Select it again.';

class EditError extends Error {}
const fail = (message: string): never => {
  throw new EditError(message);
};

function tableOf(model: SchemaModel, id: string): SchemaTable {
  return findTable(model, id) ?? fail(`The table ${id} does not exist.`);
}

function columnOf(table: SchemaTable, name: string): SchemaColumn {
  return table.columns.find((column) => column.name === name) ?? fail(`The column ${table.id}.${name} does not exist.`);
}

function ownColumn(table: SchemaTable, name: string): SchemaColumn {
  const column = columnOf(table, name);
  if (column.partial) fail(`The column ${name} comes from TablePartial ${column.partial}. Change it in the DBML.`);
  return column;
}

const required = (value: string, message: string) => (value.trim() === '' ? fail(message) : value.trim());

const tableRef = (table: Pick<SchemaTable, 'schema' | 'name'>) =>
  table.schema ? `${quoteName(table.schema)}.${quoteName(table.name)}` : quoteName(table.name);

export const endpointText = (columns: readonly string[]) => (columns.length === 1 ? columns[0] : `(${columns.join(', ')})`);

const uses = (ref: SchemaRef, table: string, column?: string) =>
  [ref.from, ref.to].some((side) => side.table === table && (column === undefined || side.columns.includes(column)));

const inside = (range: Range, outer: Range) => range.start >= outer.start && range.end <= outer.end;

/** The column that holds an inline reference's setting. */
function holderOf(model: SchemaModel, ref: SchemaRef): SchemaColumn | undefined {
  return findTable(model, ref.from.table)?.columns.find((column) => !column.partial && inside(ref.range, column.range));
}

/** Patches that remove references: Ref statements whole, inline settings from their lists. */
function removeRefs(text: string, model: SchemaModel, refs: readonly SchemaRef[], removed: readonly Range[]): Patch[] {
  const patches: Patch[] = [];
  const settingsDropped = new Map<SchemaColumn, Range[]>();
  for (const ref of refs) {
    if (removed.some((range) => inside(ref.range, range))) continue;
    if (!ref.inline) {
      patches.push({ start: ref.range.start, end: ref.range.end, replacement: '' });
      continue;
    }
    const holder = holderOf(model, ref);
    if (!holder) continue;
    settingsDropped.set(holder, [...(settingsDropped.get(holder) ?? []), ref.range]);
  }
  for (const [column, ranges] of settingsDropped) {
    const source = readColumnSource(text, column.range);
    if (!source.settings) continue;
    const kept = readSettings(text, source.settings).filter((item) => !ranges.some((range) => item.start <= range.start && range.start < item.end + 1));
    patches.push({ start: source.type.end, end: source.settings.end, replacement: settingList(kept.map((item) => item.text)) });
  }
  return patches;
}

/** The TablePartial refusal for references a partial makes to `table` (and `column`). */
function refusePartialRefs(model: SchemaModel, table: string, column?: string) {
  for (const ref of model.refs) {
    if (!ref.partial || ref.from.table === table) continue;
    if (ref.to.table === table && (column === undefined || ref.to.columns.includes(column))) {
      fail(`TablePartial ${ref.partial} refers to ${ref.to.table}.${endpointText(ref.to.columns)}. Change the reference in the DBML.`);
    }
  }
}

/** Entries naming `table` in TableGroup blocks. */
function groupEntries(text: string, model: SchemaModel, table: SchemaTable): Patch[] {
  const patches: Patch[] = [];
  for (const group of model.groups) {
    if (!group.tables.includes(table.id)) continue;
    const open = text.indexOf('{', group.range.start);
    if (open === -1 || open >= group.range.end) continue;
    const close = closingBracket(text, open, group.range.end + 1);
    let lineStart = open + 1;
    const bodyEnd = close === -1 ? group.range.end : close;
    while (lineStart < bodyEnd) {
      const feed = text.indexOf('\n', lineStart);
      const lineEnd = feed === -1 || feed > bodyEnd ? bodyEnd : feed;
      const comment = text.indexOf('//', lineStart);
      const contentEnd = comment !== -1 && comment < lineEnd ? comment : lineEnd;
      const { names } = readEndpointNames(text, { start: lineStart, end: contentEnd });
      if (names.length > 0) {
        const written = names.map((name) => name.name);
        const id = written.length === 1 ? written[0] : tableId(written[0], written.slice(1).join('.'));
        if (id === table.id || (table.alias !== null && id === table.alias)) {
          patches.push({ start: names[0].start, end: names[names.length - 1].end, replacement: '' });
        }
      }
      lineStart = lineEnd + 1;
    }
  }
  return patches;
}

/** Where the names of an endpoint are written; an inline target skips "ref: >". */
function endpointRange(text: string, ref: SchemaRef, side: 'from' | 'to'): Range | null {
  const range = side === 'from' ? ref.fromRange : ref.toRange;
  if (!range) return null;
  if (!ref.inline) return range;
  const prefix = /^ref\s*:\s*[<>\-?]+/i.exec(text.slice(range.start, range.end));
  return prefix ? { start: range.start + prefix[0].length, end: range.end } : range;
}

function renameColumnPatches(text: string, model: SchemaModel, table: SchemaTable, column: SchemaColumn, name: string): Patch[] {
  const written = quoteName(name);
  const source = readColumnSource(text, column.range);
  const patches: Patch[] = [{ start: source.name.start, end: source.name.end, replacement: written }];
  for (const ref of model.refs) {
    if (ref.partial) continue;
    for (const side of ['from', 'to'] as const) {
      if (ref[side].table !== table.id || !ref[side].columns.includes(column.name)) continue;
      const range = endpointRange(text, ref, side);
      if (!range) continue;
      const { names, columnsFrom } = readEndpointNames(text, range);
      for (const token of names.slice(columnsFrom)) {
        if (token.name === column.name) patches.push({ start: token.start, end: token.end, replacement: written });
      }
    }
  }
  for (const index of table.indexes) {
    for (const entry of index.columns) {
      if (entry.kind === 'column' && entry.name === column.name) {
        patches.push({ start: entry.range.start, end: entry.range.end, replacement: written });
      }
    }
  }
  return patches;
}

function dropFromIndexes(text: string, table: SchemaTable, column: string): Patch[] {
  const touched = table.indexes.filter((index) => index.columns.some((entry) => entry.kind === 'column' && entry.name === column));
  if (touched.length === 0) return [];
  const emptied = touched.filter((index) => index.columns.length === 1);
  if (emptied.length === table.indexes.length) {
    const body = text.slice(table.range.start, table.range.end);
    const keyword = /\bindexes\s*\{/i.exec(body);
    if (keyword) {
      const start = table.range.start + keyword.index;
      const close = closingBracket(text, start + keyword[0].length - 1, table.range.end);
      if (close !== -1) return [{ start, end: close + 1, replacement: '' }];
    }
  }
  return touched.map((index) => {
    if (index.columns.length === 1) return { start: index.range.start, end: index.range.end, replacement: '' };
    const open = index.range.start;
    const close = closingBracket(text, open, index.range.end);
    const kept = index.columns.filter((entry) => !(entry.kind === 'column' && entry.name === column));
    return { start: open, end: close + 1, replacement: `(${kept.map((entry) => text.slice(entry.range.start, entry.range.end)).join(', ')})` };
  });
}

const FLAG_WORDS: Record<Flag, RegExp> = {
  pk: /^(pk|primary\s+key)$/i,
  'not null': /^(not\s+null|null)$/i,
  unique: /^unique$/i,
};
const FLAG_ON: Record<Flag, RegExp> = { pk: FLAG_WORDS.pk, 'not null': /^not\s+null$/i, unique: FLAG_WORDS.unique };

function lineEndAfter(text: string, at: number, limit: number): number {
  const feed = text.indexOf('\n', at);
  return feed === -1 || feed >= limit ? -1 : feed;
}

function indentOf(text: string, at: number): string {
  const lineStart = text.lastIndexOf('\n', at - 1) + 1;
  const lead = text.slice(lineStart, at);
  return /^[ \t]*$/.test(lead) && lead !== '' ? lead : '  ';
}

interface Planned {
  schemaText: string;
  positions: Map<string, Point>;
  newTableId?: string;
  column?: { table: string; name: string; type: string };
}

function plan(text: string, model: SchemaModel, edit: Edit, positions: Map<string, Point>): Planned {
  const patched = (patches: Patch[]) => ({ schemaText: applyPatches(text, patches), positions });
  switch (edit.kind) {
    case 'add-table': {
      let name = edit.name === undefined ? '' : required(edit.name, 'Type a table name.');
      if (name === '') {
        const ids = new Set(model.tables.map((table) => table.id));
        for (let n = 1; name === '' || ids.has(name); n += 1) name = `table_${n}`;
      }
      if (findTable(model, name)) fail(`A table named ${name} already exists.`);
      const head = text.trimEnd();
      const block = `Table ${quoteName(name)} {\n  id integer [pk]\n}\n`;
      return { schemaText: head === '' ? block : `${head}\n\n${block}`, positions, newTableId: name };
    }
    case 'rename-table': {
      const table = tableOf(model, edit.table);
      const name = required(edit.name, 'Type a table name.');
      if (name === table.name) return { schemaText: text, positions };
      const id = tableId(table.schema, name);
      if (findTable(model, id)) fail(`A table named ${name} already exists.`);
      const schema = table.schema ?? undefined;
      const renamed = dbmlCompiler(text).renameTable(DEFAULT_ENTRY, { schema, table: table.name }, { schema, table: name });
      const next = renamed.get(DEFAULT_ENTRY.absolute) ?? [...renamed.values()][0];
      if (next === undefined || next === text) fail(`The table ${table.id} could not be renamed.`);
      const moved = new Map(positions);
      const point = moved.get(table.id);
      moved.delete(table.id);
      if (point) moved.set(id, point);
      return { schemaText: next!, positions: moved };
    }
    case 'delete-table': {
      const table = tableOf(model, edit.table);
      refusePartialRefs(model, table.id);
      const refs = model.refs.filter((ref) => !ref.partial && uses(ref, table.id));
      const patches = [
        { start: table.range.start, end: table.range.end, replacement: '' },
        ...removeRefs(text, model, refs, [table.range]),
        ...groupEntries(text, model, table),
      ];
      const rest = new Map(positions);
      rest.delete(table.id);
      return { schemaText: applyPatches(text, patches), positions: rest };
    }
    case 'set-color': {
      const table = tableOf(model, edit.table);
      const color = edit.color?.trim() || null;
      if (color !== null && !/^#([0-9a-f]{3}|[0-9a-f]{6})$/i.test(color)) fail('Use a color such as #3498db.');
      const next = dbmlCompiler(text).updateElementSetting(
        DEFAULT_ENTRY,
        { kind: SymbolKind.Table, schema: table.schema ?? undefined, table: table.name },
        'headercolor',
        color,
      );
      return { schemaText: next, positions };
    }
    case 'add-column': {
      const table = tableOf(model, edit.table);
      const name = required(edit.name, 'Type a column name.');
      const type = required(edit.type, 'Type a type name.');
      if (table.columns.some((column) => column.name === name)) fail(`The column ${name} already exists in ${table.id}.`);
      const own = table.columns.filter((column) => !column.partial);
      const anchors = [...own.map((column) => column.range.end), ...table.injections.map((range) => range.end)];
      const line = `${quoteName(name)} ${typeToken(type)}`;
      const closing = table.range.end - 1;
      let patch: Patch;
      if (anchors.length === 0) {
        const open = text.indexOf('{', table.range.start);
        patch = { start: open + 1, end: open + 1, replacement: `\n  ${line}` + (lineEndAfter(text, open, closing) === -1 ? '\n' : '') };
      } else {
        const after = Math.max(...anchors);
        const first = own[0]?.range.start ?? table.injections[0].start;
        const feed = lineEndAfter(text, after, closing);
        const at = feed === -1 ? after : feed;
        patch = { start: at, end: at, replacement: `\n${indentOf(text, first)}${line}` };
      }
      return { ...patched([patch]), column: { table: table.id, name, type } };
    }
    case 'rename-column': {
      const table = tableOf(model, edit.table);
      const column = ownColumn(table, edit.column);
      const name = required(edit.name, 'Type a column name.');
      if (name === column.name) return { schemaText: text, positions };
      if (table.columns.some((other) => other.name === name)) fail(`The column ${name} already exists in ${table.id}.`);
      return { ...patched(renameColumnPatches(text, model, table, column, name)), column: { table: table.id, name, type: column.type } };
    }
    case 'set-type': {
      const table = tableOf(model, edit.table);
      const column = ownColumn(table, edit.column);
      const type = required(edit.type, 'Type a type name.');
      const source = readColumnSource(text, column.range);
      return {
        ...patched([{ start: source.type.start, end: source.type.end, replacement: typeToken(type) }]),
        column: { table: table.id, name: column.name, type },
      };
    }
    case 'set-flag': {
      const table = tableOf(model, edit.table);
      const column = ownColumn(table, edit.column);
      const source = readColumnSource(text, column.range);
      const items = source.settings ? readSettings(text, source.settings) : [];
      const normal = (item: { text: string }) => item.text.replace(/\s+/g, ' ');
      const has = items.some((item) => FLAG_ON[edit.flag].test(normal(item)));
      if (has === edit.on) return { schemaText: text, positions };
      const kept = items.filter((item) => !FLAG_WORDS[edit.flag].test(normal(item))).map((item) => item.text);
      if (edit.on) kept.push(edit.flag);
      const end = source.settings?.end ?? source.type.end;
      return patched([{ start: source.type.end, end, replacement: settingList(kept) }]);
    }
    case 'delete-column': {
      const table = tableOf(model, edit.table);
      const column = ownColumn(table, edit.column);
      refusePartialRefs(model, table.id, column.name);
      const refs = model.refs.filter((ref) => !ref.partial && uses(ref, table.id, column.name));
      return patched([
        { start: column.range.start, end: column.range.end, replacement: '' },
        ...removeRefs(text, model, refs, [column.range]),
        ...dropFromIndexes(text, table, column.name),
      ]);
    }
    case 'add-ref': {
      const from = tableOf(model, edit.from.table);
      const to = tableOf(model, edit.to.table);
      columnOf(from, edit.from.column);
      columnOf(to, edit.to.column);
      if (from.id === to.id && edit.from.column === edit.to.column) fail('A column cannot refer to itself.');
      const line = `Ref: ${tableRef(from)}.${quoteName(edit.from.column)} > ${tableRef(to)}.${quoteName(edit.to.column)}`;
      const topLevel = model.refs.filter((ref) => !ref.inline && !ref.partial);
      if (topLevel.length > 0) {
        const last = Math.max(...topLevel.map((ref) => ref.range.end));
        const feed = text.indexOf('\n', last);
        const at = feed === -1 ? text.length : feed;
        return patched([{ start: at, end: at, replacement: `\n${line}` }]);
      }
      const head = text.trimEnd();
      return { schemaText: head === '' ? `${line}\n` : `${head}\n\n${line}\n`, positions };
    }
    case 'delete-ref': {
      const ref = model.refs[edit.index] ?? fail('The reference does not exist.');
      if (ref.partial) fail(`The reference is in TablePartial ${ref.partial}. Delete it in the DBML.`);
      return patched(removeRefs(text, model, [ref], []));
    }
  }
}

const bareType = (type: string) => type.replace(/["\s]/g, '');

/**
 * Applies one edit to the DBML text (positions comment included) and answers the
 * new text with the positions rewritten, or the reason it was refused.
 */
export function applyEdit(text: string, edit: Edit, current?: Positions): EditResult {
  const split = splitLayout(text);
  const reading = parseSchema(split.schemaText);
  if (reading.errors) return { error: CORRECT_FIRST };
  const positions = new Map(current ?? split.positions);
  let planned: Planned;
  try {
    planned = plan(split.schemaText, reading.model, edit, positions);
  } catch (error) {
    if (error instanceof EditError) return { error: error.message };
    console.error('Failed to apply the edit', error);
    return { error: 'The change could not be made. Edit the DBML instead.' };
  }
  const result = parseSchema(planned.schemaText);
  if (result.errors) return { error: `The change does not give valid DBML: ${result.errors[0].message}` };
  if (planned.column) {
    const { table, name, type } = planned.column;
    const column = findTable(result.model, table)?.columns.find((candidate) => candidate.name === name);
    if (!column || bareType(column.type) !== bareType(type)) {
      return { error: 'The change did not give the expected column. Edit the DBML instead.' };
    }
  }
  const ids = new Set(result.model.tables.map((table) => table.id));
  const kept = new Map([...planned.positions].filter(([id]) => ids.has(id)));
  return {
    text: withLayout(planned.schemaText, kept),
    model: result.model,
    positions: kept,
    newTableId: planned.newTableId ?? null,
  };
}
