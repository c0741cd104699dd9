// The Email Header Analyzer's reading of a header block: the envelope, the hops of
// the Received headers with their delays, and what receiving servers recorded in
// Authentication-Results, ARC-Authentication-Results and Received-SPF. Nothing is
// looked up or verified here; the analysis reports what the headers say.
import {
  decodeEncodedWords,
  parseHeaderLines,
  parseMailDate,
  removeComments,
  splitOutside,
  type HeaderLine,
} from '../../lib/mail';

export const NO_HEADERS =
  'No email headers found. Paste the headers of a message, starting with lines such as Received, From, or Subject.';
export const CLOCK_WARNING =
  'A hop has a time earlier than the hop before it. A server clock is probably wrong, so the delays are not exact.';

export interface Hop {
  index: number;
  from: string;
  ip: string;
  by: string;
  protocol: string;
  date: Date | null;
  raw: string;
  delay: number | null;
}

export type AuthSource = 'Authentication-Results' | 'ARC-Authentication-Results' | 'Received-SPF';

export interface AuthResult {
  method: string;
  result: string;
  props: Record<string, string>;
  comment: string;
}

export interface AuthEntry {
  server: string;
  source: AuthSource;
  results: AuthResult[];
  /**
   * Written by the same server as the top-most entry. Lower headers can be added by
   * anyone who handled the message, the sender included, so only these count.
   */
  verified: boolean;
}

export interface DkimSignature {
  domain: string;
  selector: string;
  algorithm: string;
}

export interface Analysis {
  headers: HeaderLine[];
  from: string;
  to: string;
  subject: string;
  date: Date | null;
  messageId: string;
  returnPath: string;
  replyTo: string;
  hops: Hop[];
  totalDelay: number | null;
  auth: AuthEntry[];
  dkimSignatures: DkimSignature[];
  warnings: string[];
}

export type ResultClass = 'pass' | 'fail' | 'neutral';

export function resultClass(result: string): ResultClass {
  if (result === 'pass') return 'pass';
  return ['fail', 'softfail', 'permerror', 'temperror', 'policy', 'hardfail'].includes(result) ? 'fail' : 'neutral';
}

/** The first parenthesised text (one level of nesting inside it), trimmed. */
function firstComment(text: string): string {
  const match = /\(((?:[^()]|\([^()]*\))*)\)/.exec(text);
  return match ? match[1].trim() : '';
}

const IPV4 = /(?:^|[\s(])((?:\d{1,3}\.){3}\d{1,3})(?=$|[\s)\]])/;
const BRACKETED = /\[(?:IPv6:)?([^[\]\s]+)\]/i;

function parseReceived(raw: string): Omit<Hop, 'index' | 'delay'> {
  const semicolon = raw.lastIndexOf(';');
  const date = semicolon >= 0 ? parseMailDate(raw.slice(semicolon + 1)) : null;
  const route = semicolon >= 0 ? raw.slice(0, semicolon) : raw;

  let ip = '';
  const fromMatch = /(?:^|\s)from\s/i.exec(route);
  if (fromMatch) {
    const rest = route.slice(fromMatch.index + fromMatch[0].length);
    const stop = /\s(?:by|via|with|id|for)\s/i.exec(rest);
    const clause = stop ? rest.slice(0, stop.index) : rest;
    const comment = firstComment(clause);
    const inComment = BRACKETED.exec(comment)?.[1] ?? IPV4.exec(comment)?.[1];
    ip = inComment ?? BRACKETED.exec(clause)?.[1] ?? '';
  }
  const words = removeComments(route).trim().split(/\s+/);
  const after = (keyword: string) => {
    const at = words.findIndex((word) => word.toLowerCase() === keyword);
    return at >= 0 && at + 1 < words.length ? words[at + 1] : '';
  };
  return { from: after('from'), ip, by: after('by'), protocol: after('with'), date, raw };
}

// Names start only where a name cannot go on from the left, so a long run of name
// characters without "=" is read once rather than once from each of its characters.
const METHOD_RESULT = /^([a-z][a-z0-9_-]*)\s*=\s*([a-z0-9_-]+)(?![a-z0-9_-])(.*)$/is;
const PROPERTY = /(?<![a-z0-9_.-])([a-z0-9_-]+\.[a-z0-9_.-]+)\s*=\s*("[^"]*"|[^\s;]+)/gi;

function unquote(value: string): string {
  return value.length >= 2 && value.startsWith('"') && value.endsWith('"') ? value.slice(1, -1) : value;
}

function parseAuthenticationResults(value: string, source: AuthSource): AuthEntry {
  const [first, ...pieces] = splitOutside(value, ';', { angleBrackets: false });
  const server = removeComments(first).trim().split(/\s+/)[0] ?? '';
  const results: AuthResult[] = [];
  for (const piece of pieces) {
    const match = METHOD_RESULT.exec(piece.trim());
    if (!match) continue;
    const method = match[1].toLowerCase();
    if (method === 'none') continue;
    const rest = match[3];
    const props: Record<string, string> = {};
    for (const property of removeComments(rest).matchAll(PROPERTY)) {
      props[property[1].toLowerCase()] = unquote(property[2]);
    }
    results.push({ method, result: match[2].toLowerCase(), props, comment: firstComment(rest) });
  }
  return { server, source, results, verified: false };
}

function parseReceivedSpf(value: string): AuthEntry {
  const result = (value.trim().split(/\s+/)[0] ?? '').toLowerCase();
  const props: Record<string, string> = {};
  for (const pair of value.matchAll(/(?<![a-z0-9_.-])([a-z][a-z0-9_.-]*)\s*=\s*("[^"]*"|[^\s;]+)/gi)) {
    props[pair[1].toLowerCase()] = unquote(pair[2]);
  }
  const results = result ? [{ method: 'spf', result, props, comment: firstComment(value) }] : [];
  return { server: props.receiver ?? '', source: 'Received-SPF', results, verified: false };
}

function domainOf(value: string): string {
  return /@([^@\s>]+)>?\s*$/.exec(value)?.[1].toLowerCase() ?? '';
}

const RECOGNISED = [
  'received', 'from', 'to', 'subject', 'date', 'message-id', 'authentication-results', 'dkim-signature', 'return-path',
];

/** Reads a header block; throws an Error with the message to show when it holds no mail headers. */
export function analyzeHeaders(text: string): Analysis {
  let source = text.replace(/^\uFEFF/, '').replace(/^[ \t]*\r?\n/, '');
  if (source.startsWith('From ')) source = source.replace(/^[^\n]*\n?/, '');
  const lines = source.split(/\r\n|\n|\r/);
  const end = lines.findIndex((line) => /^[ \t]*$/.test(line));
  const headers = parseHeaderLines((end >= 0 ? lines.slice(0, end) : lines).join('\n'));
  const all = (name: string) => headers.filter((header) => header.name.toLowerCase() === name);
  const first = (name: string) => all(name)[0]?.value ?? '';
  if (!headers.some((header) => RECOGNISED.includes(header.name.toLowerCase()))) throw new Error(NO_HEADERS);

  const date = parseMailDate(all('date')[0]?.value);

  const hops: Hop[] = all('received')
    .reverse()
    .map((header, at) => ({ index: at + 1, ...parseReceived(header.value), delay: null }));
  let reference = date;
  for (const hop of hops) {
    if (hop.date && reference) hop.delay = hop.date.getTime() - reference.getTime();
    if (hop.date) reference = hop.date;
  }
  const dated = hops.filter((hop) => hop.date);
  const start = date ?? dated[0]?.date ?? null;
  const last = dated[dated.length - 1]?.date ?? null;
  const totalDelay = start && last ? last.getTime() - start.getTime() : null;

  let auth = all('authentication-results').map((header) => parseAuthenticationResults(header.value, 'Authentication-Results'));
  if (auth.length === 0) {
    auth = all('arc-authentication-results').map((header) =>
      parseAuthenticationResults(header.value.replace(/^\s*i\s*=\s*\d+\s*;?/i, ''), 'ARC-Authentication-Results'),
    );
  }
  if (!auth.some((entry) => entry.results.some((result) => result.method === 'spf'))) {
    auth.push(...all('received-spf').map((header) => parseReceivedSpf(header.value)));
  }
  auth = auth.filter((entry) => entry.results.length > 0);
  const checkedBy = auth[0]?.server.toLowerCase();
  for (const entry of auth) entry.verified = entry.server.toLowerCase() === checkedBy;

  const dkimSignatures = all('dkim-signature').map((header) => {
    const tags: Record<string, string> = {};
    for (const piece of header.value.split(';')) {
      const equals = piece.indexOf('=');
      if (equals < 0) continue;
      tags[piece.slice(0, equals).trim().toLowerCase()] = piece.slice(equals + 1).replace(/\s+/g, '');
    }
    return { domain: (tags.d ?? '').toLowerCase(), selector: tags.s ?? '', algorithm: tags.a ?? '' };
  });

  const from = decodeEncodedWords(first('from'));
  const replyTo = decodeEncodedWords(first('reply-to'));
  const warnings: string[] = [];
  if (hops.some((hop) => hop.delay !== null && hop.delay < 0)) warnings.push(CLOCK_WARNING);
  const fromDomain = domainOf(from);
  const replyDomain = domainOf(replyTo);
  if (fromDomain && replyDomain && fromDomain !== replyDomain) {
    warnings.push(`Replies go to ${replyDomain}, not to the sender domain ${fromDomain}.`);
  }

  return {
    headers,
    from,
    to: decodeEncodedWords(first('to')),
    subject: decodeEncodedWords(first('subject')),
    date,
    messageId: first('message-id'),
    returnPath: first('return-path'),
    replyTo,
    hops,
    totalDelay,
    auth,
    dkimSignatures,
    warnings,
  };
}

/**
 * The result of a method as the checking server recorded it: the first one among
 * the entries of the top-most server. Results other servers wrote are not used.
 */
export function methodResult(analysis: Analysis, method: string): AuthResult | null {
  for (const entry of analysis.auth) {
    if (!entry.verified) continue;
    const found = entry.results.find((result) => result.method === method);
    if (found) return found;
  }
  return null;
}

/** The failing checks among SPF, DKIM and DMARC, as "DKIM fail". */
export function failedChecks(analysis: Analysis): string[] {
  return ['spf', 'dkim', 'dmarc'].flatMap((method) => {
    const result = methodResult(analysis, method);
    return result && resultClass(result.result) === 'fail' ? [`${method.toUpperCase()} ${result.result}`] : [];
  });
}

export function formatDelay(ms: number): string {
  const sign = ms < 0 ? '-' : '';
  if (Math.abs(ms) < 1000) return `${sign}<1 s`;
  let seconds = Math.round(Math.abs(ms) / 1000);
  const units: [string, number][] = [['d', 86400], ['h', 3600], ['min', 60], ['s', 1]];
  const amounts = units.map(([, size]) => {
    const amount = Math.floor(seconds / size);
    seconds -= amount * size;
    return amount;
  });
  const largest = amounts.findIndex((amount) => amount > 0);
  let text = `${amounts[largest]} ${units[largest][0]}`;
  if (largest + 1 < units.length && amounts[largest + 1] > 0) text += ` ${amounts[largest + 1]} ${units[largest + 1][0]}`;
  return sign + text;
}

/** "Copy report": the analysis as JSON with two-space indentation. */
export function report(analysis: Analysis): string {
  const iso = (date: Date | null) => (date ? date.toISOString() : null);
  return JSON.stringify(
    {
      from: analysis.from,
      subject: analysis.subject,
      date: iso(analysis.date),
      totalDelayMs: analysis.totalDelay,
      authentication: analysis.auth.map(({ server, source, results, verified }) => ({ server, source, results, verified })),
      dkimSignatures: analysis.dkimSignatures,
      hops: analysis.hops.map((hop) => ({
        index: hop.index,
        from: hop.from,
        ip: hop.ip,
        by: hop.by,
        protocol: hop.protocol,
        date: iso(hop.date),
        delayMs: hop.delay,
      })),
      warnings: analysis.warnings,
    },
    null,
    2,
  );
}
