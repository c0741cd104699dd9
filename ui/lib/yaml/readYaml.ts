// One YAML 1.2 document as plain data, for the tools that read YAML beside JSON.
// Aliases are expanded at most 1000 times (an alias bomb stops with a plain message), and
// errors carry the line and column the parser gives. On request integers come as
// BigInt (exact beyond 2^53) and the parsed document is kept for node source ranges.
import { isCollection, isMap, isPair, isSeq, LineCounter, parseDocument, type Document } from 'yaml';

export interface YamlOptions {
  /** Integers as BigInt instead of numbers. */
  bigInts?: boolean;
  /** Keep the parsed document (its nodes carry source ranges). */
  keepDocument?: boolean;
}

export type YamlRead =
  | { ok: true; value: unknown; empty: boolean; document?: Document }
  | { ok: false; message: string; line?: number; column?: number };

const MAX_ALIAS_EXPANSIONS = 1000;
export const TOO_MANY_ALIASES = `The YAML uses more than ${MAX_ALIAS_EXPANSIONS} aliases.`;

/** Refusal of a document that expands more aliases than the limit; its message is TOO_MANY_ALIASES. */
export class TooManyAliases extends Error {
  constructor() {
    super(TOO_MANY_ALIASES);
  }
}

/**
 * The document as plain data, with at most 1000 alias expansions: more throws TooManyAliases.
 * The library counts the anchored node as one use of itself, so its limit is one higher.
 */
export function yamlToData(document: Document): unknown {
  try {
    return document.toJS({ maxAliasCount: MAX_ALIAS_EXPANSIONS + 1 });
  } catch (error) {
    if (error instanceof ReferenceError && /^Excessive alias count/.test(error.message)) throw new TooManyAliases();
    throw error;
  }
}
const POSITION_PHRASE = / at line \d+, column \d+:?$/;

/** "Invalid YAML. " + the first line of the parser's message, without its position phrase. */
function yamlError(message: string, line?: number, column?: number): YamlRead {
  const first = message.split('\n')[0].replace(POSITION_PHRASE, '');
  return { ok: false, message: `Invalid YAML. ${first}`, line, column };
}

// A mapping key that is itself a collection becomes its YAML text, written again for
// every such key around it: 400 nested "{" took 17 s, so deeper key nesting is refused.
const MAX_KEY_NESTING = 64;
const KEYS_TOO_DEEP = 'Invalid YAML. Mapping keys that are collections nest too deeply.';

/** How deep collections used as mapping keys nest inside one another (iterative: data can be deep). */
function keyNesting(document: Document): number {
  let deepest = 0;
  const stack: [unknown, number][] = [[document.contents, 0]];
  while (stack.length > 0) {
    const [node, depth] = stack.pop() as [unknown, number];
    if (isPair(node)) {
      const keyDepth = isCollection(node.key) ? depth + 1 : depth;
      deepest = Math.max(deepest, keyDepth);
      stack.push([node.key, keyDepth], [node.value, depth]);
    } else if (isMap(node) || isSeq(node)) {
      for (const item of node.items) stack.push([item, depth]);
    }
  }
  return deepest;
}

export function readYaml(text: string, options: YamlOptions = {}): YamlRead {
  let document: Document;
  // Only the first error is shown, so only it is placed: the library's prettyErrors places
  // every error by reading the text, and 66,000 errors on one long line took a minute.
  const lines = new LineCounter();
  try {
    document = parseDocument(text, { version: '1.2', intAsBigInt: options.bigInts ?? false, prettyErrors: false, lineCounter: lines });
  } catch (error) {
    return yamlError(error instanceof Error ? error.message : String(error));
  }
  const [error] = document.errors;
  if (error) {
    const position = lines.linePos(error.pos[0]);
    return yamlError(error.message, position.line, position.col);
  }
  if (keyNesting(document) > MAX_KEY_NESTING) return { ok: false, message: KEYS_TOO_DEEP };
  try {
    const value = yamlToData(document);
    return { ok: true, value, empty: document.contents === null, document: options.keepDocument ? document : undefined };
  } catch (failure) {
    if (failure instanceof TooManyAliases) return { ok: false, message: failure.message };
    return yamlError(failure instanceof Error ? failure.message : String(failure));
  }
}

/** "Line 3, column 5: message", or the message alone when the position is unknown. */
export function yamlErrorText(read: Extract<YamlRead, { ok: false }>): string {
  return read.line ? `Line ${read.line}, column ${read.column ?? 1}: ${read.message}` : read.message;
}
