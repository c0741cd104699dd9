// Values assigned to names that look like secrets (password, api_key, token,
// cookie, ...) in code, configuration, environment files and YAML.

export const ASSIGNMENT = /(?<![\w.-])(["']?)([A-Za-z_][\w.-]{0,63})\1[ \t]{0,16}(:=|=>|[:=])[ \t]{0,16}/g;
const SECRET_NAME = /pass(?:wd|word|phrase|code)|^pass$|pwd|secret|token|apikey|accesskey|privatekey|credential|sessionid|cookie|auth(?!or)/;
const HARMLESS_NAME =
  /(?:tokens|count|type|url|uri|endpoint|length|len|expiry|expires|expiresin|expiresat|expiration|ttl|policy|mode|enabled|required|limit|header|field|file|path|name|(?<!session)id|ids)$|author/;
const PLACEHOLDER_WORDS = new Set(['true', 'false', 'null', 'none', 'nil', 'undefined', 'yes', 'no', 'on', 'off']);
const PLAIN_VALUE_END = /[\s,;&"'<>)}\]]/g;
const LINE_START_LOOKBACK = 200;

export function isSecretName(name: string): boolean {
  const normalised = name.toLowerCase().replace(/[-_.]/g, '');
  return SECRET_NAME.test(normalised) && !HARMLESS_NAME.test(normalised);
}

/** Whether the value is a placeholder, a reference or an expression rather than a secret. */
export function isHarmlessValue(value: string, name: string): boolean {
  return (
    value.length < 2 ||
    PLACEHOLDER_WORDS.has(value.toLowerCase()) ||
    /^[[{$<(|>]/.test(value) ||
    value.startsWith('process.env') ||
    value.includes('(') ||
    /^(?:\*+|[xX]+|\.+)$/.test(value) ||
    value.startsWith('[REDACTED') ||
    (name.toLowerCase().replace(/[-_.]/g, '') === 'pwd' && value.startsWith('/'))
  );
}

/** The end of a quoted value that starts at `open`: the same quote on the same line, or -1. */
function closingQuote(text: string, open: number): number {
  const quote = text[open];
  for (let i = open + 1; i < text.length; i++) {
    const character = text[i];
    if (character === '\\') i++;
    else if (character === quote) return i;
    else if (character === '\n' || character === '\r') return -1;
  }
  return -1;
}

/** Whether only blanks, an optional list dash and the name's quote stand before `at` on its line. */
function startsItsLine(text: string, at: number): boolean {
  const limit = Math.max(0, at - LINE_START_LOOKBACK);
  let lineStart = at;
  while (lineStart > limit && text[lineStart - 1] !== '\n') lineStart--;
  if (lineStart > 0 && text[lineStart - 1] !== '\n') return false;
  return /^[ \t]*(?:- [ \t]*)?$/.test(text.slice(lineStart, at));
}

function yamlValueEnd(text: string, from: number): number {
  let end = text.indexOf('\n', from);
  if (end < 0) end = text.length;
  if (end > from && text[end - 1] === '\r') end--;
  for (let i = from; i < end; i++) {
    if (text[i] === '#' && (text[i - 1] === ' ' || text[i - 1] === '\t')) {
      end = Math.max(from, i - 1);
      break;
    }
  }
  while (end > from && (text[end - 1] === ' ' || text[end - 1] === '\t')) end--;
  return end;
}

/** The [start, end) ranges of the secret values assigned in the text. */
export function findSecretAssignments(text: string): [number, number][] {
  const found: [number, number][] = [];
  // Logs repeat the same few names: judge each name once per run.
  const judged = new Map<string, boolean>();
  ASSIGNMENT.lastIndex = 0;
  let match: RegExpExecArray | null;
  while ((match = ASSIGNMENT.exec(text)) !== null) {
    const [whole, , name, sign] = match;
    const valueStart = match.index + whole.length;
    let secret = judged.get(name);
    if (secret === undefined) judged.set(name, (secret = isSecretName(name)));
    if (!secret) continue;
    // "==" compares; it does not assign.
    const signEnd = match.index + whole.trimEnd().length;
    if (sign === '=' && text[signEnd] === '=') continue;
    let start = valueStart;
    let end: number;
    const first = text[valueStart];
    if (first === '"' || first === "'" || first === '`') {
      const close = closingQuote(text, valueStart);
      if (close < 0) continue;
      start = valueStart + 1;
      end = close;
      ASSIGNMENT.lastIndex = close + 1;
    } else if (sign === ':' && startsItsLine(text, match.index)) {
      end = yamlValueEnd(text, valueStart);
      ASSIGNMENT.lastIndex = Math.max(end, valueStart);
    } else {
      PLAIN_VALUE_END.lastIndex = valueStart;
      const stop = PLAIN_VALUE_END.exec(text);
      end = stop ? stop.index : text.length;
      ASSIGNMENT.lastIndex = end;
    }
    if (!isHarmlessValue(text.slice(start, end), name)) found.push([start, end]);
  }
  return found;
}
