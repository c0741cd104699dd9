// Compiling a user's pattern, with the engine's message made readable, and the
// canonical flag set.

import { INVALID_PATTERN } from './messages';

export const FLAG_ORDER = 'gimsu';

/** The flags among "gimsu" in their canonical order. */
export function canonicalFlags(flags: string): string {
  return [...FLAG_ORDER].filter((flag) => flags.includes(flag)).join('');
}

export function toggleFlag(flags: string, flag: string): string {
  return canonicalFlags(flags.includes(flag) ? flags.replace(flag, '') : flags + flag);
}

// V8 names the pattern and flags before its message; JavaScriptCore only the prefix.
const ENGINE_PREFIX = 'Invalid regular expression: ';

export function engineMessage(message: string, pattern: string, flags: string): string {
  const named = `${ENGINE_PREFIX}/${pattern}/${flags}: `;
  if (message.startsWith(named)) return message.slice(named.length);
  const general = /^Invalid regular expression: \/[\s\S]*\/[a-z]*: /.exec(message);
  if (general) return message.slice(general[0].length);
  return message.startsWith(ENGINE_PREFIX) ? message.slice(ENGINE_PREFIX.length) : message;
}

export function compileRegex(pattern: string, flags: string): RegExp | { error: string } {
  try {
    return new RegExp(pattern, flags);
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    return { error: INVALID_PATTERN + engineMessage(message, pattern, flags) };
  }
}
