// "Save sanitized HAR": credentials, cookies and secrets replaced on a deep copy,
// every replaced value counted.
import { countedWord } from '../../lib/countedWord';
import { redact } from '../../lib/redact';
import { isObject, textOf, type Json } from './harModel';

export const MARKER = '[REDACTED]';
export const BODY_REMOVED = 'Response body removed when the HAR was sanitized.';

const SENSITIVE_HEADERS = new Set([
  'authorization',
  'proxy-authorization',
  'cookie',
  'set-cookie',
  'x-api-key',
  'api-key',
  'apikey',
  'x-auth-token',
  'x-access-token',
  'x-refresh-token',
  'x-csrf-token',
  'x-xsrf-token',
  'x-amz-security-token',
  'x-goog-api-key',
  'x-session-id',
]);

// "authoriz" is matched on its own because auth(?!or) shuts out "authorization";
// a "key" after "-" or "_" (access_key, private-key) and "pwd" count too, while
// "author" stays out.
const SENSITIVE_NAME =
  /(token|secret|passw(or)?d|pwd|api[-_]?key|auth(?!or)|authoriz|[-_]key$|session|signature|credential|^sig$|^code$|^key$)/i;

export function isSensitiveName(name: string): boolean {
  return SENSITIVE_NAME.test(name);
}

export function isSensitiveHeader(name: string): boolean {
  const lower = name.toLowerCase();
  return SENSITIVE_HEADERS.has(lower) || (!lower.startsWith('access-control-') && SENSITIVE_NAME.test(name));
}

const REDACT_OPTIONS = {
  detectors: {
    email: false,
    'ip-address': false,
    'credit-card': false,
    ssn: false,
    phone: false,
    'high-entropy': false,
  },
} as const;

const SCHEME = /^[A-Za-z][A-Za-z0-9+.-]*:\/\//;
const RELATIVE_BASE = 'http://relative.invalid';

/** The URL without user info and with sensitive query values replaced; the count of replacements. */
export function sanitizeUrl(url: string): { url: string; count: number } {
  const absolute = SCHEME.test(url);
  const relative = !absolute && (url.startsWith('/') || url.startsWith('?')) && !url.startsWith('//');
  if (!absolute && !relative) return { url, count: 0 };
  let parsed: URL;
  try {
    parsed = new URL(url, RELATIVE_BASE);
  } catch {
    return { url, count: 0 };
  }
  let count = 0;
  if (absolute && (parsed.username || parsed.password)) {
    parsed.username = '';
    parsed.password = '';
    count++;
  }
  const params = new URLSearchParams(parsed.search);
  let changedQuery = false;
  for (const [name, value] of [...params]) {
    if (value !== '' && value !== MARKER && isSensitiveName(name)) {
      params.set(name, MARKER);
      changedQuery = true;
      count++;
    }
  }
  if (count === 0) return { url, count: 0 };
  if (changedQuery) parsed.search = params.toString();
  return { url: absolute ? parsed.href : parsed.pathname + parsed.search + parsed.hash, count };
}

function redactText(text: string): { text: string; count: number } {
  const result = redact(text, REDACT_OPTIONS);
  return { text: result.output, count: result.total };
}

export function sanitizeHar(archive: Json, options: { removeResponseBodies: boolean }): { archive: Json; redacted: number } {
  const copy = structuredClone(archive);
  let redacted = 0;
  const url = (value: unknown): unknown => {
    if (typeof value !== 'string') return value;
    const result = sanitizeUrl(value);
    redacted += result.count;
    return result.url;
  };
  const headers = (list: unknown) => {
    if (!Array.isArray(list)) return;
    for (const header of list) {
      if (!isObject(header) || typeof header.value !== 'string') continue;
      if (isSensitiveHeader(textOf(header.name))) {
        if (header.value !== MARKER) {
          header.value = MARKER;
          redacted++;
        }
      } else {
        header.value = url(header.value);
      }
    }
  };
  const cookies = (list: unknown) => {
    if (!Array.isArray(list)) return;
    for (const cookie of list) {
      if (isObject(cookie) && typeof cookie.value === 'string' && cookie.value !== '' && cookie.value !== MARKER) {
        cookie.value = MARKER;
        redacted++;
      }
    }
  };

  const log = isObject(copy?.log) ? copy.log : {};
  if (Array.isArray(log.pages)) {
    for (const page of log.pages) if (isObject(page)) page.title = url(page.title);
  }
  for (const entry of Array.isArray(log.entries) ? log.entries : []) {
    if (!isObject(entry)) continue;
    const request = isObject(entry.request) ? entry.request : null;
    if (request) {
      request.url = url(request.url);
      headers(request.headers);
      cookies(request.cookies);
      if (Array.isArray(request.queryString)) {
        for (const item of request.queryString) {
          if (isObject(item) && typeof item.value === 'string' && item.value !== '' && isSensitiveName(textOf(item.name))) {
            item.value = MARKER;
          }
        }
      }
      if (isObject(request.postData)) sanitizePostData(request.postData, (n) => (redacted += n));
    }
    const response = isObject(entry.response) ? entry.response : null;
    if (!response) continue;
    response.redirectURL = url(response.redirectURL);
    headers(response.headers);
    cookies(response.cookies);
    const content = isObject(response.content) ? response.content : null;
    if (!content || typeof content.text !== 'string' || content.text === '') continue;
    if (options.removeResponseBodies) {
      delete content.text;
      delete content.encoding;
      content.comment = BODY_REMOVED;
      redacted++;
    } else if (content.encoding !== 'base64') {
      const result = redactText(content.text);
      content.text = result.text;
      redacted += result.count;
    }
  }
  return { archive: copy, redacted };
}

function sanitizePostData(postData: Record<string, Json>, count: (n: number) => void) {
  if (Array.isArray(postData.params)) {
    for (const param of postData.params) {
      if (isObject(param) && typeof param.value === 'string' && param.value !== '' && param.value !== MARKER && isSensitiveName(textOf(param.name))) {
        param.value = MARKER;
        count(1);
      }
    }
  }
  if (typeof postData.text !== 'string' || postData.text === '') return;
  let text = postData.text;
  if (textOf(postData.mimeType).toLowerCase().includes('application/x-www-form-urlencoded')) {
    const params = new URLSearchParams(text);
    let changed = 0;
    for (const [name, value] of [...params]) {
      if (value !== '' && value !== MARKER && isSensitiveName(name)) {
        params.set(name, MARKER);
        changed++;
      }
    }
    if (changed > 0) {
      text = params.toString();
      count(changed);
    }
  }
  const result = redactText(text);
  postData.text = result.text;
  count(result.count);
}

/** "Trace.HAR" → "Trace.sanitized.har"; no name → "archive.sanitized.har". */
export function sanitizedName(fileName: string | null): string {
  const base = fileName ? fileName.replace(/\.(har|json)$/i, '') : '';
  return `${base || 'archive'}.sanitized.har`;
}

export function savedMessage(name: string, count: number): string {
  return `Saved ${name}. Replaced ${countedWord(count, 'sensitive value')}.`;
}
