// One conversion of the Config Converter: read the source into documents, write the
// target. JSON is the engine's, YAML, TOML and TOON the libraries', .env and
// .properties the core's (they cross as JSON text). Runs on the page or in the
// tool's worker with the same code; the caller hands in what is loaded.
import type * as Toml from 'smol-toml';
import type * as Toon from '@toon-format/toon';
import { isScalar, LineCounter, parseAllDocuments, stringify as yamlStringify, type Document } from 'yaml';
import { yamlToData } from '../../lib/yaml/readYaml';
import { FORMAT_LABEL, type EnvSeparator, type FormatId, type Indent, type ToonDelimiter } from './formats';

export interface ConvertRequest {
  text: string;
  source: FormatId;
  target: FormatId;
  indent: Indent;
  separator: EnvSeparator;
  delimiter: ToonDelimiter;
}

/** The three texts whose tokens are compared when TOON is the source or the target. */
export interface TokenTexts {
  toon: string;
  minified: string;
  pretty: string;
}

export type Conversion =
  | { ok: true; output: string; documents: number; tokenTexts: TokenTexts | null }
  | { ok: false; message: string; line?: number; column?: number };

export type CoreAnswer = { ok: true; text: string } | { ok: false; message: string; line?: number; column?: number };

/** The core's readers and writers of bindings.cpp. */
export interface ConfigCoreCalls {
  readEnv(text: string): CoreAnswer;
  readProperties(text: string): CoreAnswer;
  writeEnv(json: string, separator: EnvSeparator): CoreAnswer;
  writeProperties(json: string): CoreAnswer;
  /** Where the core's strict reader stops in text JSON.parse refused (WebKit's messages carry no position). */
  jsonErrorPosition(text: string): { line: number; column: number } | null;
}

export interface Libraries {
  toml?: typeof Toml;
  toon?: typeof Toon;
}

type Failure = Extract<Conversion, { ok: false }>;

class ConversionFailure extends Error {
  constructor(readonly failure: Failure) {
    super(failure.message);
  }
}

const fail = (message: string, line?: number, column?: number): never => {
  throw new ConversionFailure({ ok: false, message, line, column });
};

// ---- readers ----

/** Line and column (1-based) of a UTF-16 offset. */
export function lineColumnAt(text: string, offset: number): { line: number; column: number } {
  let line = 1;
  let start = 0;
  for (let i = 0; i < offset && i < text.length; i++) {
    if (text.charCodeAt(i) === 10) {
      line++;
      start = i + 1;
    }
  }
  return { line, column: offset - start + 1 };
}

// Blank runs are entered only at their start, so a long one is read once.
const JSON_POSITION = /(?:(?<!\s)\s+)?(?:in JSON )?at position (\d+)/;
const JSON_LINE_COLUMN = /(?:(?<!\s)\s+)?\(?line (\d+) column (\d+)\)?/;

/** "Invalid JSON. " + the engine's message without its position, placed from that position. */
export function jsonReadFailure(text: string, message: string): Failure {
  const lineColumn = JSON_LINE_COLUMN.exec(message);
  const position = JSON_POSITION.exec(message);
  const bare = message.replace(JSON_LINE_COLUMN, '').replace(JSON_POSITION, '').trim();
  if (lineColumn) return { ok: false, message: `Invalid JSON. ${bare}`, line: Number(lineColumn[1]), column: Number(lineColumn[2]) };
  if (position) return { ok: false, message: `Invalid JSON. ${bare}`, ...lineColumnAt(text, Number(position[1])) };
  return { ok: false, message: `Invalid JSON. ${bare}` };
}

function readJson(text: string, core: ConfigCoreCalls): unknown[] {
  try {
    return [JSON.parse(text)];
  } catch (error) {
    const failure = jsonReadFailure(text, error instanceof Error ? error.message : String(error));
    if (failure.line === undefined) Object.assign(failure, core.jsonErrorPosition(text));
    throw new ConversionFailure(failure);
  }
}

const YAML_POSITION = / at line \d+, column \d+:?$/;

// A document with nothing in it: the parser gives it an empty plain scalar.
function isEmptyDocument(document: Document): boolean {
  const contents = document.contents;
  return contents === null || (isScalar(contents) && contents.source === '' && contents.value === null);
}

function readYamlDocuments(text: string): unknown[] {
  // Only a first error is shown, so only it is placed: prettyErrors placed every error by
  // reading the text, and 66,000 errors on one long line took half a minute.
  const lines = new LineCounter();
  const stream = parseAllDocuments(text, { version: '1.2', prettyErrors: false, lineCounter: lines });
  const place = (error: { pos: [number, number] }) => lines.linePos(error.pos[0]);
  if ('empty' in stream) {
    const [error] = stream.errors;
    if (error) fail(error.message.split('\n')[0].replace(YAML_POSITION, ''), place(error).line, place(error).col);
    return [];
  }
  const documents = stream;
  for (const document of documents) {
    const [error] = document.errors;
    if (error) fail(error.message.split('\n')[0].replace(YAML_POSITION, ''), place(error).line, place(error).col);
  }
  // Empty documents count only when the stream is that one document ("---" alone reads as null).
  const kept = documents.length === 1 ? documents : documents.filter((document) => !isEmptyDocument(document));
  return kept.map((document) => {
    try {
      return yamlToData(document);
    } catch (error) {
      return fail(error instanceof Error ? error.message.split('\n')[0] : String(error));
    }
  });
}

/** Dates (TOML's TomlDate too) as ISO 8601 text, in place of the objects. */
function datesAsText(value: unknown): unknown {
  const root = { value };
  const stack: Record<string, unknown>[] = [root];
  while (stack.length > 0) {
    const holder = stack.pop()!;
    for (const key of Object.keys(holder)) {
      const item = holder[key];
      if (item instanceof Date) holder[key] = item.toISOString();
      else if (item !== null && typeof item === 'object') stack.push(item as Record<string, unknown>);
    }
  }
  return root.value;
}

function readToml(text: string, toml: typeof Toml, keepDates: boolean): unknown[] {
  let data: unknown;
  try {
    data = toml.parse(text);
  } catch (error) {
    const located = error as { message?: string; line?: number; column?: number };
    return fail(String(located.message ?? error).split('\n')[0], located.line, located.column);
  }
  return [keepDates ? data : datesAsText(data)];
}

/** 4 when every indented non-blank line is indented by a multiple of 4 spaces (and one is), else 2. */
export function toonIndentSize(text: string): 2 | 4 {
  let indented = 0;
  for (const line of text.split('\n')) {
    if (line.trim() === '') continue;
    const spaces = line.length - line.trimStart().length;
    if (spaces === 0) continue;
    indented++;
    if (spaces % 4 !== 0) return 2;
  }
  return indented > 0 ? 4 : 2;
}

function readToon(text: string, toon: typeof Toon): unknown[] {
  try {
    return [toon.decode(text, { indentSize: toonIndentSize(text) })];
  } catch (error) {
    const located = error as { message?: string; line?: number; source?: string };
    const message = String(located.message ?? error).replace(/^Line \d+: /, '');
    const column = located.source !== undefined ? located.source.length - located.source.trimStart().length + 1 : undefined;
    return fail(message, located.line, column);
  }
}

function fromCore(answer: CoreAnswer): string {
  if (!answer.ok) fail(answer.message, answer.line, answer.column);
  return (answer as { text: string }).text;
}

function readDocuments(request: ConvertRequest, libraries: Libraries, core: ConfigCoreCalls): unknown[] {
  const { text, source, target } = request;
  switch (source) {
    case 'json':
      return readJson(text, core);
    case 'yaml':
      return readYamlDocuments(text);
    case 'toml':
      return readToml(text, needed(libraries.toml), target === 'toml');
    case 'toon':
      return readToon(text, needed(libraries.toon));
    case 'env':
      return [JSON.parse(fromCore(core.readEnv(text)))];
    case 'properties':
      return [JSON.parse(fromCore(core.readProperties(text)))];
  }
}

function needed<T>(library: T | undefined): T {
  if (!library) throw new Error('Failed to convert: a library the conversion needs is not loaded');
  return library;
}

// ---- writers ----

/** For TOML, .env and .properties: one document whose top level is an object. */
function oneObject(documents: unknown[], target: FormatId): Record<string, unknown> {
  const label = FORMAT_LABEL[target];
  if (documents.length !== 1) fail(`${label} needs one YAML document. This input has ${documents.length}.`);
  const [data] = documents;
  if (Array.isArray(data)) fail(`${label} needs an object at the top level. The input is an array.`);
  if (data === null || data === undefined) fail(`${label} needs an object at the top level. The input is empty.`);
  if (typeof data !== 'object' || data instanceof Date) fail(`${label} needs an object at the top level. The input is a single value.`);
  return data as Record<string, unknown>;
}

/** The path of the first null, depth first in key order, written a.b[0].c; null when there is none. */
export function firstNullPath(data: unknown): string | null {
  const stack: { value: unknown; path: string }[] = [{ value: data, path: '' }];
  while (stack.length > 0) {
    const { value, path } = stack.pop()!;
    if (value === null || value === undefined) return path;
    if (value instanceof Date || typeof value !== 'object') continue;
    const children = Array.isArray(value)
      ? value.map((item, index) => ({ value: item, path: `${path}[${index}]` }))
      : Object.entries(value).map(([key, item]) => ({ value: item, path: path ? `${path}.${key}` : key }));
    for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]);
  }
  return null;
}

function writeToml(data: Record<string, unknown>, toml: typeof Toml): string {
  const nullPath = firstNullPath(data);
  if (nullPath !== null) fail(`TOML has no null value. Remove or replace "${nullPath}".`);
  let text: string;
  try {
    text = toml.stringify(data).trim();
  } catch (error) {
    return fail(error instanceof Error && error.message ? error.message : 'Could not write TOML.');
  }
  return text ? `${text}\n` : '';
}

/** JSON text for the core's flat writers: what JSON cannot carry goes as the text it flattens to. */
export function flatJson(data: unknown): string {
  return JSON.stringify(data, function (this: Record<string, unknown>, key, value: unknown) {
    const original = this[key];
    if (original instanceof Date) return original.toISOString();
    if (typeof value === 'number' && !Number.isFinite(value)) return String(value);
    if (typeof value === 'bigint') return value.toString();
    return value;
  });
}

function writeDocuments(documents: unknown[], request: ConvertRequest, libraries: Libraries, core: ConfigCoreCalls): string {
  const { target, indent } = request;
  const single = documents.length === 1 ? documents[0] : documents;
  switch (target) {
    case 'json':
      return JSON.stringify(single, null, indent);
    case 'yaml':
      return documents.map((document) => yamlStringify(document, { indent, lineWidth: 0 })).join('---\n');
    case 'toml':
      return writeToml(oneObject(documents, target), needed(libraries.toml));
    case 'env':
      return fromCore(core.writeEnv(flatJson(oneObject(documents, target)), request.separator));
    case 'properties':
      return fromCore(core.writeProperties(flatJson(oneObject(documents, target))));
    case 'toon':
      return `${needed(libraries.toon).encode(single, { indentSize: indent, delimiter: request.delimiter })}\n`;
  }
}

export function convertConfig(request: ConvertRequest, libraries: Libraries, core: ConfigCoreCalls): Conversion {
  try {
    const documents = readDocuments(request, libraries, core);
    let output: string;
    let data: unknown = null;
    if (documents.length === 0) {
      output = request.target === 'yaml' ? 'null\n' : 'null';
    } else {
      output = writeDocuments(documents, request, libraries, core);
      data = documents.length === 1 ? documents[0] : documents;
    }
    const toonInvolved = request.source === 'toon' || request.target === 'toon';
    const tokenTexts = toonInvolved
      ? {
          toon: (request.target === 'toon' ? output : request.text).trimEnd(),
          minified: JSON.stringify(data) ?? 'null',
          pretty: JSON.stringify(data, null, 2) ?? 'null',
        }
      : null;
    return { ok: true, output, documents: documents.length, tokenTexts };
  } catch (error) {
    if (error instanceof ConversionFailure) return error.failure;
    console.error('Failed to convert the configuration data:', error);
    return { ok: false, message: 'Could not convert the data.' };
  }
}
