// Header helpers shared by the Email Reader and the Email Header Analyzer:
// header lines, encoded words (RFC 2047), address lists, dates, remote content.
import { nextWhere } from '../nextWhere';
import { decodeText } from './text';

export interface HeaderLine {
  name: string;
  value: string;
}

export interface MailAddress {
  name: string;
  address: string;
}

/**
 * Header lines: continuations joined with one space, lines without a name ignored. The
 * Email Reader's core reads .eml heads the same way (core/tools/email-reader/tests/header_lines.twin.json).
 */
export function parseHeaderLines(text: string): HeaderLine[] {
  const headers: HeaderLine[] = [];
  for (const line of text.split(/\r\n|\n|\r/)) {
    if (line.startsWith(' ') || line.startsWith('\t')) {
      const last = headers[headers.length - 1];
      if (last) last.value += ` ${line.trim()}`;
      continue;
    }
    const colon = line.indexOf(':');
    if (colon <= 0) continue;
    headers.push({ name: line.slice(0, colon).trim(), value: line.slice(colon + 1).trim() });
  }
  return headers;
}

const SEXTETS = new Int8Array(256).fill(-1);
'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/'.split('').forEach((c, i) => {
  SEXTETS[c.charCodeAt(0)] = i;
});
SEXTETS['-'.charCodeAt(0)] = 62;
SEXTETS['_'.charCodeAt(0)] = 63;

/** Lenient Base64 for encoded words: anything outside the alphabets is skipped. */
export function lenientBase64(text: string): Uint8Array {
  const out: number[] = [];
  let bits = 0;
  let held = 0;
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    const sextet = code < 256 ? SEXTETS[code] : -1;
    if (sextet < 0) continue;
    bits = (bits << 6) | sextet;
    held += 1;
    if (held === 4) {
      out.push((bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff);
      bits = 0;
      held = 0;
    }
  }
  if (held === 2) out.push((bits >> 4) & 0xff);
  if (held === 3) out.push((bits >> 10) & 0xff, (bits >> 2) & 0xff);
  return Uint8Array.from(out);
}

function qWord(text: string): Uint8Array {
  const out: number[] = [];
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (c === '_') {
      out.push(0x20);
    } else if (c === '=' && /^[0-9A-Fa-f]{2}$/.test(text.slice(i + 1, i + 3))) {
      out.push(parseInt(text.slice(i + 1, i + 3), 16));
      i += 2;
    } else {
      out.push(text.charCodeAt(i) & 0xff);
    }
  }
  return Uint8Array.from(out);
}

const ENCODED_WORD = /=\?([^?\s]+)\?([BbQq])\?([^?]*)\?=/g;

/**
 * Decodes RFC 2047 encoded words. Whitespace between two words goes; adjacent
 * words in the same charset are decoded together, so a character split between
 * them survives; other text is kept as it is.
 */
export function decodeEncodedWords(text: string): string {
  if (!text.includes('=?')) return text;
  let out = '';
  // The run of adjacent words in one charset whose bytes are not decoded yet.
  const run = { open: false, charset: '', bytes: [] as number[] };
  const flush = () => {
    if (run.open) out += decodeText(Uint8Array.from(run.bytes), run.charset);
    run.open = false;
    run.bytes = [];
  };
  let last = 0;
  for (const match of text.matchAll(ENCODED_WORD)) {
    const between = text.slice(last, match.index);
    if (!(run.open && /^[ \t\r\n]*$/.test(between))) {
      flush();
      out += between;
    }
    const charset = match[1].split('*')[0].toLowerCase();
    if (run.open && run.charset !== charset) flush();
    run.open = true;
    run.charset = charset;
    for (const byte of /b/i.test(match[2]) ? lenientBase64(match[3]) : qWord(match[3])) run.bytes.push(byte);
    last = (match.index ?? 0) + match[0].length;
  }
  flush();
  return out + text.slice(last);
}

/**
 * Splits at `separator` outside quotes and comments, and outside angle brackets
 * unless `angleBrackets` is off (header fields where "<" is not an address).
 */
export function splitOutside(text: string, separator: string, { angleBrackets = true } = {}): string[] {
  const pieces: string[] = [];
  let quoted = false;
  let comment = 0;
  let angle = false;
  let start = 0;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (quoted) {
      if (c === '\\') i += 1;
      else if (c === '"') quoted = false;
    } else if (comment > 0) {
      if (c === '\\') i += 1;
      else if (c === '(') comment += 1;
      else if (c === ')') comment -= 1;
    } else if (c === '"') quoted = true;
    else if (c === '(') comment = 1;
    else if (c === '<' && angleBrackets) angle = true;
    else if (c === '>') angle = false;
    else if (c === separator && !angle) {
      pieces.push(text.slice(start, i));
      start = i + 1;
    }
  }
  pieces.push(text.slice(start));
  return pieces;
}

/** The text without parenthesised comments (nested ones too). */
export function removeComments(text: string): string {
  let out = '';
  let depth = 0;
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (depth === 0 && c === '"') quoted = !quoted;
    if (!quoted && c === '(') depth += 1;
    else if (!quoted && c === ')' && depth > 0) depth -= 1;
    else if (depth === 0) out += c;
  }
  return out;
}

function displayName(text: string): string {
  let name = text.trim();
  if (name.length >= 2 && name.startsWith('"') && name.endsWith('"')) name = name.slice(1, -1);
  return decodeEncodedWords(name.replace(/\\(.)/g, '$1')).trim();
}

/** Address lists: display names decoded, groups reduced to their members. */
export function parseAddressList(text: string): MailAddress[] {
  const addresses: MailAddress[] = [];
  for (const raw of splitOutside(text, ',')) {
    let piece = raw.trim().replace(/;$/, '').trim();
    // "label: first member" opens a group; only the members are kept.
    const group = splitOutside(piece, ':');
    if (group.length > 1 && !group[0].includes('<')) piece = group.slice(1).join(':').trim();
    if (!piece) continue;
    const open = piece.lastIndexOf('<');
    const close = piece.indexOf('>', open);
    if (open >= 0 && close > open) {
      const name = displayName(piece.slice(0, open));
      const address = piece.slice(open + 1, close).trim();
      if (name || address) addresses.push({ name, address });
    } else {
      const address = removeComments(piece).trim();
      if (address) addresses.push({ name: '', address });
    }
  }
  return addresses;
}

/** A Message-ID or Content-ID trimmed and taken out of its angle brackets. */
export function withoutAngleBrackets(id: string): string {
  return id.trim().replace(/^<(.*)>$/, '$1');
}

/** "name <address>", or whichever of the two is present. */
export function formatAddress({ name, address }: MailAddress): string {
  if (name && address) return `${name} <${address}>`;
  return name || address;
}

const MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];
const ZONES: Record<string, number> = {
  ut: 0, utc: 0, gmt: 0, z: 0, edt: -4, est: -5, cdt: -5, cst: -6, mdt: -6, mst: -7, pdt: -7, pst: -8,
};
const DATE_TIME =
  /^\s*(?:[a-z]{3},?\s*)?(\d{1,2})\s+([a-z]{3})[a-z]*\s+(\d{2,4})\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*(?:([+-]\d{4}|[a-z]+)\s*)?$/i;

/** An RFC 5322 date-time (comments removed; two-digit years as RFC 5322 reads them), or null. */
export function parseMailDate(text: string | null | undefined): Date | null {
  if (!text) return null;
  const clean = removeComments(text).replace(/\s+/g, ' ').trim();
  const match = DATE_TIME.exec(clean);
  if (match) {
    const [, day, monthName, yearText, hour, minute, second, zone] = match;
    const month = MONTHS.indexOf(monthName.slice(0, 3).toLowerCase());
    let year = Number(yearText);
    if (yearText.length === 2) year += year < 50 ? 2000 : 1900;
    else if (yearText.length === 3) year += 1900;
    let offsetMinutes = 0;
    if (zone && /^[+-]\d{4}$/.test(zone)) {
      const sign = zone[0] === '-' ? -1 : 1;
      offsetMinutes = sign * (Number(zone.slice(1, 3)) * 60 + Number(zone.slice(3, 5)));
    } else if (zone) {
      offsetMinutes = (ZONES[zone.toLowerCase()] ?? 0) * 60;
    }
    if (month >= 0 && Number(hour) < 24 && Number(minute) < 60 && Number(second ?? 0) < 61 && Number(day) <= 31) {
      const time =
        Date.UTC(year, month, Number(day), Number(hour), Number(minute), Number(second ?? 0)) - offsetMinutes * 60000;
      return Number.isNaN(time) ? null : new Date(time);
    }
    return null;
  }
  // Obsolete forms, as far as the platform's own date reader takes them.
  const time = Date.parse(clean);
  return Number.isNaN(time) ? null : new Date(time);
}

// Each blank run is read one way only, so that long runs of blanks cost linear time.
const REMOTE_ATTRIBUTE = /\b(?:src|background)\s*=\s*(?:["']\s*)?(?:https?:)?\/\//i;
const SRCSET = /\bsrcset\s*=\s*/gi;
const REMOTE_CSS = /url\(\s*(?:["']\s*)?https?:/i;

/**
 * Whether a srcset value holds "//": quoted, up to its closing quote; or taken as
 * unquoted, up to a blank or ">". A scan, not one pattern: values after many
 * "srcset=" overlap, and a pattern read each of them again to the text's end.
 */
function hasRemoteSrcset(html: string): boolean {
  const valueEnd = nextWhere(html, (at) => html[at] === '>' || /\s/.test(html[at]));
  const slashes = nextWhere(html, (at) => html.startsWith('//', at));
  const quoteEnds = { '"': nextWhere(html, (at) => html[at] === '"'), "'": nextWhere(html, (at) => html[at] === "'") };
  for (const match of html.matchAll(SRCSET)) {
    const value = match.index + match[0].length;
    const slash = slashes(value);
    const quote = html[value];
    if (quote === '"' || quote === "'") {
      const close = quoteEnds[quote](value + 1);
      if (close < html.length && slash + 1 < close) return true;
    }
    if (slash + 1 < valueEnd(value)) return true;
  }
  return false;
}

/** Whether the HTML would load anything from the network if it were allowed to. */
export function hasRemoteContent(html: string): boolean {
  return REMOTE_ATTRIBUTE.test(html) || hasRemoteSrcset(html) || REMOTE_CSS.test(html);
}

