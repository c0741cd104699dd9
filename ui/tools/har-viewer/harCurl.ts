// "Copy as cURL": one archived request as a curl command for a POSIX shell.
import { isObject, textOf, type Json } from './harModel';

const BARE = /^[A-Za-z0-9_@%+=:,./-]+$/;

/** A shell word: bare when it is made of safe characters, else single-quoted. */
export function shellQuote(value: string): string {
  return BARE.test(value) ? value : `'${value.replaceAll("'", "'\\''")}'`;
}

const SKIPPED_HEADERS = new Set(['content-length', 'host', 'connection']);

interface NameValue {
  name: string;
  value: string;
  fileName?: string;
}

function pairs(list: unknown): NameValue[] {
  if (!Array.isArray(list)) return [];
  return list.filter(isObject).map((item) => ({
    name: textOf(item.name),
    value: textOf(item.value),
    ...(typeof item.fileName === 'string' ? { fileName: item.fileName } : {}),
  }));
}

function lastSegment(path: string): string {
  const parts = path.split(/[/\\]/);
  return parts[parts.length - 1];
}

/**
 * The command curl would send this request with. Nothing in it makes curl read a
 * local file: text fields go through --form-string (curl reads a file for a -F
 * value starting with "@" or "<"), a file part names a visible placeholder path,
 * headers whose name starts with "@" are left out (-H @file reads a file) and a
 * URL starting with "-" follows --url.
 */
export function toCurl(entry: Json): string {
  const request = isObject(entry?.request) ? entry.request : {};
  const url = textOf(request.url);
  const method = typeof request.method === 'string' && request.method ? request.method.toUpperCase() : 'GET';
  const headers = pairs(request.headers).filter(
    ({ name }) => name !== '' && !name.startsWith(':') && !name.startsWith('@') && !SKIPPED_HEADERS.has(name.toLowerCase()),
  );
  const postData = isObject(request.postData) ? request.postData : {};
  const params = pairs(postData.params);
  const multipart = textOf(postData.mimeType).toLowerCase().includes('multipart/form-data');
  const text = textOf(postData.text);
  const body = text !== '' ? text : !multipart && params.length > 0 ? new URLSearchParams(params.map((p) => [p.name, p.value])).toString() : '';
  const formParts = multipart && text === '' ? params : [];
  const hasBody = body !== '' || formParts.length > 0;

  const parts: string[][] = [url.startsWith('-') ? ['curl', '--url', url] : ['curl', url]];
  if (method === 'HEAD') {
    parts.push(['--head']);
  } else if (!((method === 'GET' && !hasBody) || (method === 'POST' && hasBody))) {
    parts.push(['-X', method]);
  }
  for (const { name, value } of headers) parts.push(['-H', `${name}: ${value}`]);
  const cookies = pairs(request.cookies);
  if (!headers.some(({ name }) => name.toLowerCase() === 'cookie') && cookies.length > 0) {
    parts.push(['-b', cookies.map(({ name, value }) => `${name}=${value}`).join('; ')]);
  }
  for (const part of formParts) {
    parts.push(
      part.fileName !== undefined
        ? ['-F', `${part.name}=@path/to/${lastSegment(part.fileName)}`]
        : ['--form-string', `${part.name}=${part.value}`],
    );
  }
  if (body !== '') parts.push(['--data-raw', body]);
  const encoding = headers.find(({ name }) => name.toLowerCase() === 'accept-encoding');
  if (encoding && /gzip|deflate|br|zstd/i.test(encoding.value)) parts.push(['--compressed']);
  return parts.map((words) => words.map((word, i) => (i === 0 && word.startsWith('-') ? word : shellQuote(word))).join(' ')).join(' \\\n  ');
}
