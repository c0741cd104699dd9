// Reading an HTTP Archive: the archive checked, one row per request, and the summary.

/* eslint-disable @typescript-eslint/no-explicit-any -- a HAR is untrusted JSON; every field is checked where it is read */
export type Json = any;

export type StatusClass = 'failed' | '1xx' | '2xx' | '3xx' | '4xx' | '5xx';
export type RequestType = 'xhr' | 'js' | 'css' | 'img' | 'doc' | 'font' | 'other';

export const TYPE_LABELS: Record<RequestType, string> = {
  xhr: 'XHR/fetch',
  js: 'JS',
  css: 'CSS',
  img: 'Image',
  doc: 'Doc',
  font: 'Font',
  other: 'Other',
};

export interface RequestRow {
  readonly index: number;
  readonly entry: Json;
  method: string;
  url: string;
  readonly host: string;
  readonly path: string;
  status: number;
  statusText: string;
  statusClass: StatusClass;
  error: string;
  mimeType: string;
  type: RequestType;
  transferSize: number;
  contentSize: number;
  time: number;
  start: number | null;
}

export interface HarPage {
  id: string;
  title: string;
  onLoad: number | null;
}

export interface HarSummary {
  count: number;
  transferred: number;
  span: number;
  firstStart: number | null;
  errors: number;
  pages: HarPage[];
}

export type HarParse =
  | { ok: true; archive: Json; rows: RequestRow[]; summary: HarSummary }
  | { ok: false; message: string };

export const isObject = (value: unknown): value is Record<string, Json> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A finite number, or the default. */
export function numberOr(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

export const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

const RESOURCE_TYPES: Record<string, RequestType> = {
  xhr: 'xhr',
  fetch: 'xhr',
  eventsource: 'xhr',
  script: 'js',
  stylesheet: 'css',
  image: 'img',
  document: 'doc',
  font: 'font',
};

export function typeFromMime(mime: string): RequestType {
  const m = mime.toLowerCase();
  if (m.startsWith('image/')) return 'img';
  if (m.startsWith('font/') || /woff|ttf|otf|opentype/.test(m)) return 'font';
  if (m.includes('html')) return 'doc';
  if (m.includes('javascript') || m.includes('ecmascript')) return 'js';
  if (m.includes('css')) return 'css';
  if (/json|xml|x-www-form-urlencoded|text\/plain|event-stream/.test(m)) return 'xhr';
  return 'other';
}

export function statusClassOf(status: number, failed: boolean): StatusClass {
  if (failed || status < 100) return 'failed';
  if (status < 200) return '1xx';
  if (status < 300) return '2xx';
  if (status < 400) return '3xx';
  if (status < 500) return '4xx';
  return '5xx';
}

function splitUrl(url: string): { host: string; path: string } {
  try {
    const parsed = new URL(url);
    return { host: parsed.host, path: parsed.pathname + parsed.search };
  } catch {
    return { host: '', path: url };
  }
}

function transferSizeOf(response: Record<string, Json>): number {
  const transfer = numberOr(response._transferSize, -1);
  if (transfer >= 0) return transfer;
  const body = numberOr(response.bodySize, -1);
  if (body < 0) return -1;
  return body + Math.max(numberOr(response.headersSize, -1), 0);
}

// Host and path come from parsing the URL, which only the rows on screen and a
// sort by URL need: an archive of 50,000 requests opens without 50,000 URL parses.
class Row implements RequestRow {
  method: string;
  url: string;
  status: number;
  statusText: string;
  statusClass: StatusClass;
  error: string;
  mimeType: string;
  type: RequestType;
  transferSize: number;
  contentSize: number;
  time: number;
  start: number | null;
  private parts: { host: string; path: string } | null = null;

  constructor(
    readonly index: number,
    readonly entry: Json,
  ) {
    const request = entry.request as Record<string, Json>;
    const response: Record<string, Json> = isObject(entry.response) ? entry.response : {};
    const content: Record<string, Json> = isObject(response.content) ? response.content : {};
    const status = numberOr(response.status, 0);
    const resourceType = typeof entry._resourceType === 'string' ? entry._resourceType.toLowerCase() : '';
    const started = typeof entry.startedDateTime === 'string' ? Date.parse(entry.startedDateTime) : NaN;
    this.method = typeof request.method === 'string' && request.method ? request.method.toUpperCase() : 'GET';
    this.url = textOf(request.url);
    this.status = status;
    this.statusText = textOf(response.statusText);
    this.statusClass = statusClassOf(status, Boolean(response._error));
    this.error = response._error ? String(response._error) : '';
    const mime = textOf(content.mimeType);
    const parameters = mime.indexOf(';');
    this.mimeType = (parameters < 0 ? mime : mime.slice(0, parameters)).trim();
    this.type = resourceType ? (RESOURCE_TYPES[resourceType] ?? 'other') : typeFromMime(this.mimeType);
    this.transferSize = transferSizeOf(response);
    this.contentSize = numberOr(content.size, -1);
    this.time = Math.max(numberOr(entry.time, 0), 0);
    this.start = Number.isFinite(started) ? started : null;
  }

  get host(): string {
    return (this.parts ??= splitUrl(this.url)).host;
  }

  get path(): string {
    return (this.parts ??= splitUrl(this.url)).path;
  }
}

export function rowOf(entry: Record<string, Json>, index: number): RequestRow {
  return new Row(index, entry);
}

export function isError(row: RequestRow): boolean {
  return row.statusClass === 'failed' || row.status >= 400;
}

function pagesOf(log: Record<string, Json>): HarPage[] {
  if (!Array.isArray(log.pages)) return [];
  return log.pages.filter(isObject).map((page, i) => {
    const id = typeof page.id === 'string' && page.id ? page.id : `page_${i + 1}`;
    const title = typeof page.title === 'string' && page.title ? page.title : id || `Page ${i + 1}`;
    const onLoad = isObject(page.pageTimings) ? numberOr(page.pageTimings.onLoad, -1) : -1;
    return { id, title, onLoad: onLoad >= 0 ? onLoad : null };
  });
}

export function summarize(rows: readonly RequestRow[], log: Record<string, Json>): HarSummary {
  let transferred = 0;
  let errors = 0;
  let first: number | null = null;
  let last: number | null = null;
  for (const row of rows) {
    if (row.transferSize > 0) transferred += row.transferSize;
    if (isError(row)) errors++;
    if (row.start !== null) {
      first = first === null ? row.start : Math.min(first, row.start);
      last = last === null ? row.start + row.time : Math.max(last, row.start + row.time);
    }
  }
  return {
    count: rows.length,
    transferred,
    span: first !== null && last !== null ? last - first : 0,
    firstStart: first,
    errors,
    pages: pagesOf(log),
  };
}

export function parseHar(input: string): HarParse {
  const text = input.replace(/^\uFEFF/, '').trim();
  if (text === '') return { ok: false, message: 'The input is empty. Open a .har file or paste HAR JSON.' };
  let archive: Json;
  try {
    archive = JSON.parse(text);
  } catch (error) {
    return { ok: false, message: `The input is not valid JSON. ${(error as Error).message}` };
  }
  if (!isObject(archive)) {
    return { ok: false, message: 'The JSON is not a HAR file. A HAR file is an object with a log property.' };
  }
  if (!isObject(archive.log)) return { ok: false, message: 'The JSON is not a HAR file. The log object is missing.' };
  const entries = archive.log.entries;
  if (!Array.isArray(entries)) {
    return { ok: false, message: 'The JSON is not a HAR file. The log.entries array is missing.' };
  }
  const rows: RequestRow[] = [];
  entries.forEach((entry, index) => {
    if (isObject(entry) && isObject(entry.request)) rows.push(rowOf(entry, index));
  });
  return { ok: true, archive, rows, summary: summarize(rows, archive.log) };
}
