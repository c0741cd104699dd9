// Regex literals in and out of the pattern field.
import { canonicalFlags, compileRegex } from '../../lib/regex';

const LITERAL = /^\/([\s\S]+)\/([a-z]*)$/;
const KNOWN_FLAGS = /^[dgimsuvy]*$/;

/** A pasted "/pattern/flags" that compiles, with the flags cut to the canonical set. */
export function parseRegexLiteral(text: string): { pattern: string; flags: string } | null {
  const literal = LITERAL.exec(text.trim());
  if (!literal || !KNOWN_FLAGS.test(literal[2])) return null;
  const pattern = literal[1];
  const flags = canonicalFlags(literal[2]);
  return compileRegex(pattern, flags) instanceof RegExp ? { pattern, flags } : null;
}

/** The literal the copy button gives: the engine's own source where the pattern compiles. */
export function regexLiteral(pattern: string, flags: string): string {
  const compiled = compileRegex(pattern, flags);
  return `/${compiled instanceof RegExp ? compiled.source : pattern}/${flags}`;
}
