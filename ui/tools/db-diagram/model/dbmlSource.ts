// Small readers of DBML source pieces that the library's model gives as ranges:
// a column line's name, type and setting list, a reference endpoint's names.
import type { Range } from './schemaModel';

/** A name as DBML writes it: plain when it is an identifier, else in double quotes. */
export function quoteName(name: string): string {
  return /^[A-Za-z_][A-Za-z0-9_]*$/.test(name) ? name : `"${name.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;
}

/** A table reference as written in a Ref: schema-qualified unless public. */
export function tableName(id: string, schema: string | null, name: string): string {
  return schema ? `${quoteName(schema)}.${quoteName(name)}` : quoteName(id === name ? name : name);
}

/** A type as typed, quoted when DBML could not read it bare. */
export function typeToken(type: string): string {
  const bare = /^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?(\([^()"]*\))?(\[\])?$/;
  return bare.test(type) ? type : `"${type.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;
}

/** The end of a quoted run starting at `at` (just past the closing quote). */
function quotedEnd(text: string, at: number, limit: number): number {
  const quote = text[at];
  let index = at + 1;
  while (index < limit) {
    if (text[index] === '\\') index += 2;
    else if (text[index] === quote) return index + 1;
    else index += 1;
  }
  return limit;
}

const isQuote = (char: string | undefined) => char === '"' || char === "'" || char === '`';

/** Index of the bracket closing the one at `at`, skipping quoted text. */
export function closingBracket(text: string, at: number, limit = text.length): number {
  const open = text[at];
  const close = open === '[' ? ']' : open === '(' ? ')' : '}';
  let depth = 0;
  for (let index = at; index < limit; ) {
    const char = text[index];
    if (isQuote(char)) {
      index = quotedEnd(text, index, limit);
      continue;
    }
    if (char === open) depth += 1;
    else if (char === close) {
      depth -= 1;
      if (depth === 0) return index;
    }
    index += 1;
  }
  return -1;
}

export interface ColumnSource {
  name: Range;
  type: Range;
  /** The "[...]" list with its brackets, when the column has one. */
  settings: Range | null;
}

/** Reads a column definition's pieces inside its range. */
export function readColumnSource(text: string, range: Range): ColumnSource {
  const { start, end } = range;
  const nameEnd = text[start] === '"' ? quotedEnd(text, start, end) : start + (/^[^\s[]+/.exec(text.slice(start, end))?.[0].length ?? 0);
  let typeStart = nameEnd;
  while (typeStart < end && /[ \t]/.test(text[typeStart])) typeStart += 1;
  let typeEnd = typeStart;
  if (text[typeStart] === '"') typeEnd = quotedEnd(text, typeStart, end);
  else {
    while (typeEnd < end) {
      const char = text[typeEnd];
      if (/\s/.test(char)) break;
      if (char === '(') {
        const close = closingBracket(text, typeEnd, end);
        typeEnd = close === -1 ? end : close + 1;
        continue;
      }
      if (char === '[') {
        if (text[typeEnd + 1] === ']') {
          typeEnd += 2;
          continue;
        }
        break;
      }
      if (char === '"') {
        typeEnd = quotedEnd(text, typeEnd, end);
        continue;
      }
      typeEnd += 1;
    }
  }
  let settingsStart = typeEnd;
  while (settingsStart < end && /[ \t]/.test(text[settingsStart])) settingsStart += 1;
  let settings: Range | null = null;
  if (text[settingsStart] === '[') {
    const close = closingBracket(text, settingsStart, end);
    if (close !== -1) settings = { start: settingsStart, end: close + 1 };
  }
  return { name: { start, end: nameEnd }, type: { start: typeStart, end: typeEnd }, settings };
}

export interface SettingItem extends Range {
  text: string;
}

/** The comma-separated items of a "[...]" list, with their offsets. */
export function readSettings(text: string, list: Range): SettingItem[] {
  const items: SettingItem[] = [];
  const inner = list.start + 1;
  const close = list.end - 1;
  let itemStart = inner;
  const push = (end: number) => {
    const raw = text.slice(itemStart, end);
    const lead = raw.length - raw.trimStart().length;
    const trimmed = raw.trim();
    if (trimmed !== '') items.push({ start: itemStart + lead, end: itemStart + lead + trimmed.length, text: trimmed });
  };
  for (let index = inner; index < close; ) {
    const char = text[index];
    if (isQuote(char)) {
      index = quotedEnd(text, index, close);
      continue;
    }
    if (char === '(' || char === '[' || char === '{') {
      const end = closingBracket(text, index, close);
      index = end === -1 ? close : end + 1;
      continue;
    }
    if (char === ',') {
      push(index);
      itemStart = index + 1;
    }
    index += 1;
  }
  push(close);
  return items;
}

export const settingList = (items: readonly string[]) => (items.length === 0 ? '' : ` [${items.join(', ')}]`);

export interface NameToken extends Range {
  name: string;
}

/** The names of an endpoint text such as `schema.table.(a, "b")`, in order, with the
 * index where the column names begin. */
export function readEndpointNames(text: string, range: Range): { names: NameToken[]; columnsFrom: number } {
  const names: NameToken[] = [];
  let columnsFrom = -1;
  let index = range.start;
  while (index < range.end) {
    const char = text[index];
    if (char === '"') {
      const end = quotedEnd(text, index, range.end);
      names.push({ start: index, end, name: text.slice(index + 1, end - 1).replace(/\\(.)/g, '$1') });
      index = end;
    } else if (/[A-Za-z0-9_]/.test(char)) {
      const run = /^[A-Za-z0-9_]+/.exec(text.slice(index, range.end))![0];
      names.push({ start: index, end: index + run.length, name: run });
      index += run.length;
    } else {
      if (char === '(') columnsFrom = names.length;
      index += 1;
    }
  }
  if (columnsFrom === -1) columnsFrom = names.length - 1;
  return { names, columnsFrom };
}
