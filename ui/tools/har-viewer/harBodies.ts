// Request and response bodies as the details pane shows and copies them.
import type { CodecResult } from '../../lib/base64';
import { isObject, numberOr, textOf, type Json } from './harModel';

export type Base64Decoder = (text: string) => CodecResult<Uint8Array>;

export type RequestBody =
  | { kind: 'none' }
  | { kind: 'form'; mimeType: string; params: { name: string; value: string }[] }
  | { kind: 'text'; mimeType: string; text: string; json: boolean };

export type ResponseBody =
  | { kind: 'none' }
  | { kind: 'image'; mimeType: string; dataUrl: string; size: number }
  | { kind: 'binary'; mimeType: string; size: number }
  | { kind: 'text'; mimeType: string; text: string; json: boolean };

/** The text pretty-printed with two spaces when it is JSON by type or by shape. */
export function prettyText(text: string, mimeType: string): { text: string; json: boolean } {
  const trimmed = text.trim();
  if (mimeType.toLowerCase().includes('json') || trimmed.startsWith('[') || trimmed.startsWith('{')) {
    try {
      return { text: JSON.stringify(JSON.parse(text), null, 2), json: true };
    } catch {
      // Not JSON after all: shown as it is.
    }
  }
  return { text, json: false };
}

function formPairs(text: string): { name: string; value: string }[] {
  return [...new URLSearchParams(text)].map(([name, value]) => ({ name, value }));
}

export function requestBody(entry: Json): RequestBody {
  const postData = isObject(entry?.request) && isObject(entry.request.postData) ? entry.request.postData : null;
  if (!postData) return { kind: 'none' };
  const mimeType = textOf(postData.mimeType);
  const text = textOf(postData.text);
  if (Array.isArray(postData.params) && postData.params.length > 0) {
    const params = postData.params.filter(isObject).map((param: Record<string, Json>) => ({
      name: textOf(param.name),
      value: param.fileName !== undefined ? `(file) ${textOf(param.fileName)}` : textOf(param.value),
    }));
    return { kind: 'form', mimeType, params };
  }
  if (mimeType.toLowerCase().includes('application/x-www-form-urlencoded') && text) {
    return { kind: 'form', mimeType, params: formPairs(text) };
  }
  if (!text) return { kind: 'none' };
  return { kind: 'text', mimeType, ...prettyText(text, mimeType) };
}

const TEXTUAL = /json|javascript|ecmascript|xml|svg|x-www-form-urlencoded|graphql|csv|yaml|event-stream/;

function isTextual(mime: string): boolean {
  return mime.startsWith('text/') || TEXTUAL.test(mime);
}

const strictUtf8 = new TextDecoder('utf-8', { fatal: true });

export function responseBody(entry: Json, decodeBase64: Base64Decoder): ResponseBody {
  const content = isObject(entry?.response) && isObject(entry.response.content) ? entry.response.content : null;
  const text = content ? textOf(content.text) : '';
  if (!content || !text) return { kind: 'none' };
  const mimeType = textOf(content.mimeType).split(';')[0].trim().toLowerCase();
  const size = numberOr(content.size, -1);
  const base64 = content.encoding === 'base64';
  if (mimeType.startsWith('image/') && base64) {
    return { kind: 'image', mimeType, dataUrl: `data:${mimeType};base64,${text.replace(/\s+/g, '')}`, size };
  }
  let body = text;
  if (base64) {
    const decoded = decodeBase64(text);
    if (!decoded.ok) return { kind: 'binary', mimeType, size };
    if (mimeType && !isTextual(mimeType)) return { kind: 'binary', mimeType, size: decoded.value.length };
    try {
      body = strictUtf8.decode(decoded.value);
    } catch {
      return { kind: 'binary', mimeType, size: decoded.value.length };
    }
  } else if (mimeType && !isTextual(mimeType)) {
    return { kind: 'binary', mimeType, size: new TextEncoder().encode(text).length };
  }
  return { kind: 'text', mimeType, ...prettyText(body, mimeType) };
}

/** What "Copy response" copies: the text body, or the raw Base64 of an image or binary body. */
export function responseCopyText(entry: Json, decodeBase64: Base64Decoder): string {
  const body = responseBody(entry, decodeBase64);
  if (body.kind === 'none') return '';
  if (body.kind === 'text') return body.text;
  return textOf(entry.response.content.text);
}
