// The names of a pattern's capturing groups, in the engine's numbering (null for
// an unnamed group), read from the pattern text: the engine gives the values by
// number, and names only for groups that matched.

export function groupNames(pattern: string): (string | null)[] {
  const names: (string | null)[] = [];
  let inClass = false;
  for (let i = 0; i < pattern.length; i++) {
    const char = pattern[i];
    if (char === '\\') {
      i++;
      continue;
    }
    if (inClass) {
      if (char === ']') inClass = false;
      continue;
    }
    if (char === '[') {
      inClass = true;
      continue;
    }
    if (char !== '(') continue;
    if (pattern[i + 1] !== '?') {
      names.push(null);
      continue;
    }
    // "(?<name>" opens a named group; "(?<=" and "(?<!" look behind.
    if (pattern[i + 2] !== '<') continue;
    const first = pattern[i + 3];
    if (first === undefined || first === '=' || first === '!' || first === '>') continue;
    const close = pattern.indexOf('>', i + 3);
    if (close < 0) continue;
    names.push(pattern.slice(i + 3, close));
    i = close;
  }
  return names;
}
