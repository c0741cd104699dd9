// The paste classifier: one ordered table of recognisers, each proposing a tool with a
// label and a score. A tool is taken once, by its first proposal, and only when its view
// exists; the taken proposals are ranked by score (ties keep table order) and cut to 3.
// Pure and synchronous: the two questions for the core come in as `checks`, and are
// asked only of texts the patterns have already admitted.
import { addressCandidate } from './address';
import { compressedDataLabel, isBase64Text, isJwt } from './base64Text';
import { isToon, linesOf, looksLikeDotenv, looksLikeToml, looksLikeYaml } from './configText';
import { isCronExpression } from './cronExpression';
import { readJsonDocument, type JsonDocumentFacts } from './jsonDocument';

export const MAX_PASTE_LENGTH = 200_000;
export const MAX_SUGGESTIONS = 3;

export interface PasteSuggestion {
  toolId: string;
  /** Completes "Looks like …". */
  label: string;
  score: number;
}

export interface CoreChecks {
  /** Whether the JSON Viewer's lenient reader reads the text. */
  readsLenientJson(text: string): boolean;
  /** Whether the IP / CIDR Calculator's block reader accepts the text. */
  acceptsBlock(text: string): boolean;
}

interface Pasted {
  text: string;
  single: boolean;
  lines: () => readonly string[];
  json: () => JsonDocumentFacts | null;
  /** Whether a proposal for the tool would still be taken: the core is asked only then. */
  wants: (toolId: string) => boolean;
  checks: CoreChecks;
}

type Recogniser = (pasted: Pasted) => PasteSuggestion[] | PasteSuggestion | null;

const suggest = (toolId: string, label: string, score: number): PasteSuggestion => ({ toolId, label, score });
const singleLine =
  (recognise: (text: string) => PasteSuggestion | null): Recogniser =>
  (pasted) =>
    pasted.single ? recognise(pasted.text) : null;
const multiLine =
  (recognise: (pasted: Pasted) => PasteSuggestion | null): Recogniser =>
  (pasted) =>
    pasted.single ? null : recognise(pasted);
const when = (test: boolean, suggestion: PasteSuggestion) => (test ? suggestion : null);

const PEM_CERTIFICATE = /-----BEGIN (?:CERTIFICATE|CERTIFICATE REQUEST)-----/;
const PEM_KEY = /-----BEGIN (?:OPENSSH PRIVATE KEY|PRIVATE KEY|PUBLIC KEY|RSA PRIVATE KEY|RSA PUBLIC KEY|EC PRIVATE KEY)-----/;
const SSH_PUBLIC_KEY = /^(?:ssh-rsa|ssh-ed25519|ecdsa-sha2-nistp(?:256|384|521)) AAAA[A-Za-z0-9+/]*={0,2}(?: .+)?$/;
const MAIL_TRACE_HEADER = /^(?:Received|Authentication-Results|ARC-Authentication-Results|DKIM-Signature|Received-SPF):/im;
const HEADER_LINE = /^[A-Za-z][\w-]*:\s/;
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const ULID = /^[0-7][0-9A-HJKMNP-TV-Z]{25}$/;
const UNIX_TIMESTAMP = /^\d{10}(?:\d{3}|\d{6}|\d{9})?$/;
const YEAR_2000_MS = Date.UTC(2000, 0, 1);
const YEAR_2100_MS = Date.UTC(2100, 0, 1);
const COLOR = /^(?:#(?:[0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})|(?:rgba?|hsla?|hwb|oklch|oklab)\([^)]{5,40}\))$/i;
const NUMBER_LITERAL = /^-?0(?:x[0-9a-f]+(?:_[0-9a-f]+)*|o[0-7]+(?:_[0-7]+)*|b[01]+(?:_[01]+)*)$/i;
const CHMOD_COMMAND =
  /^(?:sudo\s+)?chmod\s+(?:--?[A-Za-z][\w-]*\s+)*(?:[0-7]{3,4}|[ugoa]*[-+=][rwxXst]*(?:,[ugoa]*[-+=][rwxXst]*)*)\s+\S/;
const FILE_MODE = /^[-dlbcps][r-][w-][xsS-][r-][w-][xsS-][r-][w-][xtT-][.@+]?$/;
const HTTP_URL = /^https?:\/\/\S+$/i;
const PHP_SERIALIZED = /^(?:a:\d+:\{|[OC]:\d+:"|[^|:;{}"'\s]+\|[asibdO]:)/;
const PHP_ARRAY_START = /^\s*(?:<\?php\s+)?(?:return\s+|\$\w+ *= *)?(?:\[|array *\()/i;
const SQL_START = /^\s*(?:SELECT|INSERT|UPDATE|DELETE|WITH|CREATE|ALTER)\b/i;
const SQL_LATER = /\b(?:FROM|INTO|SET|TABLE|AS)\b/i;
const MARKUP_START = /^\s*<(?:!doctype html|html|div|svg|section|body|head)(?=[\s/>]|$)/i;
const PERCENT_ENCODED = /%[0-9a-f]{2}/i;

function jsonRecogniser(pasted: Pasted): PasteSuggestion[] | PasteSuggestion | null {
  const facts = pasted.json();
  if (facts) {
    const found: PasteSuggestion[] = [];
    if (facts.har) found.push(suggest('har-viewer', 'a HAR file', 98));
    if (facts.schema) found.push(suggest('json-schema', 'a JSON Schema', 95));
    found.push(suggest('json-viewer', 'JSON', 90), suggest('json-typescript', 'JSON', 40));
    return found;
  }
  const literal = /^[[{(]/.test(pasted.text) && pasted.wants('json-viewer') && pasted.checks.readsLenientJson(pasted.text);
  return when(literal, suggest('json-viewer', 'a data literal', 70));
}

function timestampRecogniser(text: string): PasteSuggestion | null {
  if (!UNIX_TIMESTAMP.test(text)) return null;
  const ms = Number(text.slice(0, 13).padEnd(13, '0'));
  return when(ms > YEAR_2000_MS && ms < YEAR_2100_MS, suggest('timestamp', 'a Unix timestamp', 85));
}

function addressRecogniser(pasted: Pasted): PasteSuggestion | null {
  if (!pasted.single || !pasted.wants('ip-cidr')) return null;
  const candidate = addressCandidate(pasted.text);
  return candidate && pasted.checks.acceptsBlock(pasted.text) ? suggest('ip-cidr', candidate.label, 85) : null;
}

function phpArrayRecogniser(text: string): PasteSuggestion | null {
  const start = PHP_ARRAY_START.exec(text);
  return when(start !== null && text.includes('=>', start[0].length), suggest('php-tools', 'a PHP array', 70));
}

function sqlRecogniser(text: string): PasteSuggestion | null {
  const start = SQL_START.exec(text);
  return when(start !== null && SQL_LATER.test(text.slice(start[0].length)), suggest('code-formatter', 'SQL', 75));
}

function markupRecogniser(text: string): PasteSuggestion | null {
  if (!MARKUP_START.test(text)) return null;
  return /<svg/i.test(text) ? suggest('svg-to-css', 'SVG', 70) : suggest('code-formatter', 'HTML', 70);
}

function compressedRecogniser({ text }: Pasted): PasteSuggestion | null {
  const label = compressedDataLabel(text);
  if (label === null) return null;
  return suggest('compression', label, label === 'GZIP data' ? 95 : 75);
}

// In order: the first proposal for a tool wins, so the order is part of the meaning.
const RECOGNISERS: readonly Recogniser[] = [
  singleLine((text) => when(isJwt(text), suggest('jwt-decoder', 'a JWT', 100))),
  ({ text }) => when(PEM_CERTIFICATE.test(text), suggest('certificate-decoder', 'a certificate', 100)),
  ({ text }) => when(PEM_KEY.test(text), suggest('key-generator', 'a key', 95)),
  singleLine((text) => when(SSH_PUBLIC_KEY.test(text), suggest('key-generator', 'an SSH public key', 95))),
  ({ text }) => when(/^curl\s/i.test(text), suggest('curl-to-code', 'a cURL command', 95)),
  multiLine(({ text }) =>
    when(MAIL_TRACE_HEADER.test(text) && HEADER_LINE.test(text), suggest('email-headers', 'email headers', 90)),
  ),
  jsonRecogniser,
  singleLine((text) => when(UUID.test(text), suggest('uuid-generator', 'a UUID', 90))),
  singleLine((text) => when(ULID.test(text), suggest('uuid-generator', 'a ULID', 85))),
  singleLine(timestampRecogniser),
  singleLine((text) => when(isCronExpression(text), suggest('cron-calculator', 'a cron expression', 85))),
  singleLine((text) => when(COLOR.test(text), suggest('color-palette', 'a color', 85))),
  singleLine((text) => when(NUMBER_LITERAL.test(text), suggest('number-base', 'a number literal', 80))),
  addressRecogniser,
  singleLine((text) => when(CHMOD_COMMAND.test(text), suggest('chmod-calculator', 'a chmod command', 95))),
  singleLine((text) => when(FILE_MODE.test(text), suggest('chmod-calculator', 'a file mode', 85))),
  singleLine((text) => when(HTTP_URL.test(text), suggest('url-encoder', 'a URL', 80))),
  ({ text }) => when(PHP_SERIALIZED.test(text), suggest('php-tools', 'PHP serialized data', 85)),
  ({ text }) => phpArrayRecogniser(text),
  ({ text }) => sqlRecogniser(text),
  ({ text }) => markupRecogniser(text),
  singleLine((text) =>
    when(PERCENT_ENCODED.test(text) && !/\s/.test(text), suggest('url-encoder', 'URL-encoded text', 60)),
  ),
  compressedRecogniser,
  singleLine((text) => when(isBase64Text(text), suggest('base64', 'Base64', 60))),
  multiLine((pasted) => when(isToon(pasted.lines()), suggest('yaml-json', 'TOON', 55))),
  multiLine((pasted) =>
    when(pasted.json() === null && looksLikeYaml(pasted.lines()), suggest('yaml-json', 'YAML', 50)),
  ),
  multiLine((pasted) => when(looksLikeToml(pasted.lines()), suggest('yaml-json', 'TOML', 50))),
  ({ lines }) => when(looksLikeDotenv(lines()), suggest('yaml-json', '.env', 50)),
];

function once<T>(compute: () => T): () => T {
  let done = false;
  let value: T;
  return () => {
    if (!done) {
      value = compute();
      done = true;
    }
    return value;
  };
}

/** The suggestions for a pasted text, best first; none for empty or over-long text. */
export function detectPasteSuggestions(
  text: string,
  knownIds: ReadonlySet<string>,
  checks: CoreChecks,
): PasteSuggestion[] {
  const trimmed = text.trim();
  if (trimmed === '' || trimmed.length > MAX_PASTE_LENGTH) return [];
  const named = new Set<string>();
  const pasted: Pasted = {
    text: trimmed,
    single: !/[\r\n]/.test(trimmed),
    lines: once(() => linesOf(trimmed)),
    json: once(() => readJsonDocument(trimmed)),
    wants: (toolId) => knownIds.has(toolId) && !named.has(toolId),
    checks,
  };
  const taken: PasteSuggestion[] = [];
  for (const recognise of RECOGNISERS) {
    const proposed = recognise(pasted);
    for (const proposal of proposed === null ? [] : [proposed].flat()) {
      if (!pasted.wants(proposal.toolId)) continue;
      named.add(proposal.toolId);
      taken.push(proposal);
    }
  }
  // Array.prototype.sort is stable: equal scores keep the table's order.
  return taken.sort((a, b) => b.score - a.score).slice(0, MAX_SUGGESTIONS);
}
