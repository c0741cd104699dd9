// Puts original values back into a reply that repeats the run's placeholders.
import type { MappingEntry } from './redact';

export interface RestoreResult {
  output: string;
  /** How many placeholders were replaced. */
  restored: number;
  /** Placeholders not in the map, each once, in order of first appearance. */
  unknown: string[];
}

const PLACEHOLDER = /<[A-Z][A-Z0-9_]*_\d+>/g;

export function restoreReply(reply: string, mapping: readonly MappingEntry[]): RestoreResult {
  const originals = new Map(mapping.map((entry) => [entry.placeholder, entry.original]));
  const unknown = new Set<string>();
  let restored = 0;
  const output = reply.replace(PLACEHOLDER, (placeholder) => {
    const original = originals.get(placeholder);
    if (original === undefined) {
      unknown.add(placeholder);
      return placeholder;
    }
    restored++;
    return original;
  });
  return { output, restored, unknown: [...unknown] };
}
