// One YAML 1.2 document as plain data, for the tools that read YAML beside JSON.
// Aliases are expanded at most 1000 times (an alias bomb stops with an error), and
// errors carry the line and column the parser gives. On request integers come as
// BigInt (exact beyond 2^53) and the parsed document is kept for node source ranges.
import { parseDocument, type Document } from 'yaml';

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
const POSITION_PHRASE = / at line \d+, column \d+:?$/;

/** "Invalid YAML. " + the first line of the parser's message, without its position phrase. */
function yamlError(message: string, line?: number, column?: number): YamlRead {
  const first = message.split('\n')[0].replace(POSITION_PHRASE, '');
  return { ok: false, message: `Invalid YAML. ${first}`, line, column };
}

export function readYaml(text: string, options: YamlOptions = {}): YamlRead {
  let document: Document;
  try {
    document = parseDocument(text, { version: '1.2', intAsBigInt: options.bigInts ?? false, prettyErrors: true });
  } catch (error) {
    return yamlError(error instanceof Error ? error.message : String(error));
  }
  const [error] = document.errors;
  if (error) {
    const position = error.linePos?.[0];
    return yamlError(error.message, position?.line, position?.col);
  }
  try {
    const value = document.toJS({ maxAliasCount: MAX_ALIAS_EXPANSIONS });
    return { ok: true, value, empty: document.contents === null, document: options.keepDocument ? document : undefined };
  } catch (failure) {
    return yamlError(failure instanceof Error ? failure.message : String(failure));
  }
}

/** "Line 3, column 5: message", or the message alone when the position is unknown. */
export function yamlErrorText(read: Extract<YamlRead, { ok: false }>): string {
  return read.line ? `Line ${read.line}, column ${read.column ?? 1}: ${read.message}` : read.message;
}
