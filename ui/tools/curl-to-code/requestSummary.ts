// The status line's words for a read request.
import { countedWord } from '../../lib/countedWord';
import type { RequestDescription } from './curlToCodeCore';

export const CREDENTIALS_NOTICE =
  'The code keeps tokens and passwords as written. To mask them before you share it, use the Secret & PII Redactor tool.';

export const PLACEHOLDER = [
  "curl -X POST 'https://api.example.com/v1/items' \\",
  "  -H 'Authorization: Bearer <token>' \\",
  "  -H 'Content-Type: application/json' \\",
  '  -d \'{"name": "Widget", "price": 9.99}\'',
].join('\n');

/** "POST api.example.com/v1/items", the path left out when it is "/". */
function target(url: string): string {
  try {
    const parsed = new URL(url);
    const path = parsed.pathname === '/' ? '' : parsed.pathname;
    return parsed.host + path;
  } catch {
    return url;
  }
}

function bodyText(request: RequestDescription): string {
  const body = request.body;
  if (!body) return 'No body';
  switch (body.kind) {
    case 'json':
      return 'JSON body';
    case 'urlencoded':
      return 'Form body (urlencoded)';
    case 'multipart':
      return `Multipart form (${countedWord(body.fields.length, 'field')})`;
    default:
      return 'Raw body';
  }
}

export function requestSummary(request: RequestDescription): string {
  return [
    `${request.method} ${target(request.url)}`,
    countedWord(request.headers.length + (request.auth ? 1 : 0), 'header'),
    bodyText(request),
  ].join(' · ');
}

/** The plain notices under the toolbar, in order. */
export function requestNotices(request: RequestDescription): string[] {
  const notices = [...request.notes];
  if (request.ignoredFlags.length > 0) notices.push(`Ignored flags: ${request.ignoredFlags.join(', ')}`);
  if (request.unknownFlags.length > 0) notices.push(`Unknown flags, not converted: ${request.unknownFlags.join(', ')}`);
  return notices;
}
