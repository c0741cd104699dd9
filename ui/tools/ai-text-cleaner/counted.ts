// A text step's output and how many changes it made.
export interface Counted {
  text: string;
  count: number;
}

/** Replaces every match of a global pattern, counting the replacements. */
export function replaceCounted(text: string, pattern: RegExp, replacement: string | ((...match: string[]) => string)): Counted {
  let count = 0;
  const out = text.replace(pattern, (...args: unknown[]) => {
    count += 1;
    return typeof replacement === 'string' ? replacement : replacement(...(args as string[]));
  });
  return { text: out, count };
}
